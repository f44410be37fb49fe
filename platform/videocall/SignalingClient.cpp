/*
 * Runs a WebSocket connection as a chain of asynchronous steps: resolve, connect, TLS where the
 * address asks for it, upgrade, then a read loop. The steps advance when poll() runs the
 * io_context, so no thread or lock is needed. A StreamLink owns the socket and reports through a
 * Sink, whose lambdas update the shared Impl state and call the client's callbacks. connect() must
 * come first, and close() must come before another connect().
 */
#include "platform/videocall/SignalingClient.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <regex>

#include "platform/http/CurlHttpClient.h"

namespace quorva::videocall {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

// The host is kept without the brackets of an IPv6 literal, ready for the resolver and for the
// certificate check.
struct Address {
    bool secure = false;
    std::string host;
    std::string port;
    std::string path;
};

// The whole text must match. A wss address with no port and no path gets port 443 and path "/"; a
// ws address gets port 80.
bool parse(const std::string& url, Address& address) {
    static const std::regex form(
        R"(^(wss?)://([A-Za-z0-9.\-]+|\[[0-9A-Fa-f:.]+\])(?::(\d{1,5}))?(/[^\s]*)?$)");
    std::smatch match;
    if (!std::regex_match(url, match, form)) {
        return false;
    }
    address.secure = match[1] == "wss";
    address.host = match[2];
    // "[::1]" becomes "::1": the brackets belong to the URL form, not to the address.
    if (address.host.front() == '[') {
        address.host = address.host.substr(1, address.host.size() - 2);
    }
    address.port = match[3].matched ? match[3].str() : (address.secure ? "443" : "80");
    address.path = match[4].matched ? match[4].str() : "/";
    return true;
}

// Events from the network side, handed to the client's callbacks.
struct Sink {
    std::function<void()> opened;
    std::function<void(std::string)> message;
    std::function<void(std::string)> closed;
};

// Hides the stream type, so that the client can hold a plain or a TLS connection in one pointer.
class Link {
  public:
    virtual ~Link() = default;
    virtual void start(tcp::resolver::results_type endpoints) = 0;
    virtual void send(std::string text) = 0;
    virtual void close() = 0;
};

// Each pending operation captures a shared pointer to the link, which keeps the socket and buffers
// alive until its handler has run, even after the client lets go.
template <class Stream>
class StreamLink final : public Link, public std::enable_shared_from_this<StreamLink<Stream>> {
  public:
    template <class... Args>
    StreamLink(Address address, const SignalingClient::Options& options, Sink sink, Args&&... args)
        : ws_(std::forward<Args>(args)...),
          address_(std::move(address)),
          options_(options),
          sink_(std::move(sink)) {}

    void start(tcp::resolver::results_type endpoints) override {
        auto self = this->shared_from_this();
        // One time limit covers connecting, the TLS handshake and the upgrade together; it is
        // lifted once the WebSocket is open.
        beast::get_lowest_layer(ws_).expires_after(options_.connectTimeout);
        beast::get_lowest_layer(ws_).async_connect(
            endpoints, [self](beast::error_code ec, const tcp::endpoint&) {
                if (ec) {
                    return self->fail("cannot connect: " + ec.message());
                }
                self->secure();
            });
    }

    void send(std::string text) override {
        if (!open_) {
            return;
        }
        out_.push_back(std::move(text));
        // A size of one means no write was running. With more, the running write's handler sends
        // the next text, as the stream allows one write at a time.
        if (out_.size() == 1) {
            write();
        }
    }

    void close() override {
        // Set before the socket goes, so that the handlers of the cancelled operations report
        // nothing.
        done_ = true;
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).close();
    }

  private:
    void secure() {
        if constexpr (std::is_same_v<Stream, websocket::stream<beast::tcp_stream>>) {
            upgrade();
        } else {
            auto self = this->shared_from_this();
            SSL* native = ws_.next_layer().native_handle();
            X509_VERIFY_PARAM* param = SSL_get0_param(native);
            beast::error_code ec;
            // Parsed just to learn whether the host is an IP address; the result itself is not
            // used.
            net::ip::make_address(address_.host, ec);
            if (!ec) {
                X509_VERIFY_PARAM_set1_ip_asc(param, address_.host.c_str());
            } else {
                // A name is checked against the certificate and also sent as SNI, which lets a
                // server with several names choose its certificate. SNI does not take IP
                // addresses, so the other branch sends none.
                X509_VERIFY_PARAM_set1_host(param, address_.host.c_str(), 0);
                SSL_set_tlsext_host_name(native, address_.host.c_str());
            }
            // Without this the handshake would accept a certificate that fails the checks set
            // above.
            ws_.next_layer().set_verify_mode(ssl::verify_peer);
            ws_.next_layer().async_handshake(
                ssl::stream_base::client, [self](beast::error_code handshake) {
                    if (handshake) {
                        return self->fail("tls: " + handshake.message());
                    }
                    self->upgrade();
                });
        }
    }

    void upgrade() {
        auto self = this->shared_from_this();
        // A larger message makes the read fail, which ends the connection.
        ws_.read_message_max(options_.maxMessageBytes);
        ws_.async_handshake(address_.host, address_.path, [self](beast::error_code ec) {
            if (ec) {
                return self->fail("websocket: " + ec.message());
            }
            beast::get_lowest_layer(self->ws_).expires_never();
            self->open_ = true;
            if (!self->done_) {
                self->sink_.opened();
            }
            self->read();
        });
    }

    void read() {
        auto self = this->shared_from_this();
        ws_.async_read(buffer_, [self](beast::error_code ec, std::size_t) {
            if (ec) {
                return self->fail("closed: " + ec.message());
            }
            std::string text = beast::buffers_to_string(self->buffer_.data());
            // async_read appends to the buffer, so without this the next message would begin with
            // the text of this one.
            self->buffer_.consume(self->buffer_.size());
            if (!self->done_) {
                self->sink_.message(std::move(text));
            }
            self->read();
        });
    }

    void write() {
        auto self = this->shared_from_this();
        ws_.text(true);
        // The buffer only points at the text, so the text stays at the front of the queue until
        // the write is over. Adding to the back of a deque does not move it.
        ws_.async_write(net::buffer(out_.front()), [self](beast::error_code ec, std::size_t) {
            if (ec) {
                return self->fail("write: " + ec.message());
            }
            self->out_.pop_front();
            if (!self->out_.empty()) {
                self->write();
            }
        });
    }

    // Ends the link once: if a read and a write both fail, the first reason is reported and the
    // second returns early.
    void fail(std::string reason) {
        open_ = false;
        if (done_) {
            return;
        }
        done_ = true;
        beast::error_code ignored;
        // Closing the socket also makes the remaining operations finish.
        beast::get_lowest_layer(ws_).socket().close(ignored);
        sink_.closed(std::move(reason));
    }

    Stream ws_;
    Address address_;
    // Refers to the client's options. They are declared before impl_ there, so they are destroyed
    // after the link.
    const SignalingClient::Options& options_;
    Sink sink_;
    beast::flat_buffer buffer_;
    std::deque<std::string> out_;
    bool open_ = false;
    bool done_ = false;
};

using PlainLink = StreamLink<websocket::stream<beast::tcp_stream>>;
using TlsLink = StreamLink<websocket::stream<ssl::stream<beast::tcp_stream>>>;

}  // namespace

struct SignalingClient::Impl {
    // Declared first because the resolver is built on it and must be destroyed before it.
    net::io_context io;
    ssl::context tls{ssl::context::tls_client};
    tcp::resolver resolver{io};
    // Set from connect() until close(), even when the connection has failed in between.
    std::shared_ptr<Link> link;
    std::chrono::steady_clock::time_point lastPing;
    bool open = false;
    bool closed = false;
};

SignalingClient::SignalingClient(Options options)
    : options_(std::move(options)), impl_(std::make_unique<Impl>()) {
    beast::error_code ec;
    // The system's trusted certificates come first; caPem adds to them and does not replace them.
    impl_->tls.set_default_verify_paths(ec);
    if (!options_.caPem.empty()) {
        impl_->tls.add_certificate_authority(net::buffer(options_.caPem), ec);
    }
}

SignalingClient::~SignalingClient() {
    close();
    impl_->io.stop();
}

bool SignalingClient::connect(const std::string& url, std::string* error) {
    Address address;
    std::string refused;
    if (!parse(url, address)) {
        refused = "malformed signalling address";
    } else {
        http::HttpOptions rule;
        rule.plainHttpOnLoopbackOnly = options_.plainOnLoopbackOnly;
        // Swaps the scheme and keeps the rest from the colon on, so the http rule judges the same
        // host: "ws:" becomes "http:" and "wss:" becomes "https:".
        const std::string asHttp = (address.secure ? "https" : "http") + url.substr(url.find(':'));
        http::transportAllowed(asHttp, rule, &refused);
    }
    // A link left over from a failed connection also counts as connected, so close() is needed
    // before a new attempt.
    if (!refused.empty() || impl_->link) {
        if (error) {
            *error = refused.empty() ? "already connected" : refused;
        }
        return false;
    }
    Impl* impl = impl_.get();
    Sink sink{
        [this, impl] {
            impl->open = true;
            impl->lastPing = std::chrono::steady_clock::now();
            if (onOpen) {
                onOpen();
            }
        },
        [this](std::string text) {
            if (onMessage) {
                onMessage(text);
            }
        },
        [this, impl](std::string reason) {
            impl->open = false;
            impl->closed = true;
            if (onClosed) {
                onClosed(reason);
            }
        },
    };
    if (address.secure) {
        impl->link =
            std::make_shared<TlsLink>(address, options_, std::move(sink), impl->io, impl->tls);
    } else {
        impl->link = std::make_shared<PlainLink>(address, options_, std::move(sink), impl->io);
    }
    // Held weakly, so a name that resolves after close() starts nothing.
    std::weak_ptr<Link> link = impl->link;
    impl->resolver.async_resolve(
        address.host, address.port,
        [link](beast::error_code ec, tcp::resolver::results_type endpoints) {
            if (auto live = link.lock(); live && !ec) {
                live->start(std::move(endpoints));
            } else if (live) {
                // With no endpoints the connect step fails, which brings a failed lookup to
                // onClosed like any other failure.
                live->start({});
            }
        });
    return true;
}

void SignalingClient::send(std::string text) {
    // Text sent before the connection opens or after it ends is dropped, not queued.
    if (impl_->link && impl_->open) {
        impl_->link->send(std::move(text));
    }
}

void SignalingClient::poll() {
    const auto now = std::chrono::steady_clock::now();
    // The clock starts when the connection opens, so with the default the first ping goes out
    // about ten seconds later, at the next poll().
    if (impl_->open && impl_->link && now - impl_->lastPing >= options_.keepAlive) {
        impl_->lastPing = now;
        impl_->link->send(R"({"type":"ping"})");
    }
    // An io_context that has run out of work stays stopped; without the restart, poll() would
    // return at once and run nothing.
    impl_->io.restart();
    impl_->io.poll();
}

// Can be called with no connection and more than once; the destructor relies on that.
void SignalingClient::close() {
    if (impl_->link) {
        impl_->link->close();
    }
    impl_->open = false;
    impl_->resolver.cancel();
    // Let the cancelled operations finish now; their callbacks see `done`.
    impl_->io.restart();
    impl_->io.poll();
    impl_->link.reset();
}

bool SignalingClient::isOpen() const {
    return impl_->open;
}

}  // namespace quorva::videocall
