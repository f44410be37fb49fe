/*
 * Accepts TLS WebSocket connections on one io_context thread and passes JSON text messages between
 * parties that joined the same address. Each accepted socket becomes a Session, kept alive by its
 * own pending asynchronous operations. The text messages it reads go to the shared Hub, which
 * answers the sender, sends to another Session, or returns false to end the connection. The Hub
 * holds only weak references, so Session::end() reports a departure to it. A connection has to
 * join before it can forward anything.
 */
#include "tools/devserver/signal/SignalServer.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

namespace quorva::devserver {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using Json = nlohmann::json;

// Longest address or user key that join() takes, in bytes: 256 pass, 257 end the connection.
constexpr std::size_t kMaxNameLength = 256;

class Hub;

class Session : public std::enable_shared_from_this<Session> {
  public:
    Session(tcp::socket socket, ssl::context& tls, Hub& hub, int id)
        : ws_(std::move(socket), tls), hub_(hub), id_(id) {}

    void run();
    void send(std::string text);
    // Sends `text`, then ends the connection.
    void refuse(std::string text);
    void end();

    int id() const { return id_; }
    const std::string& address() const { return address_; }
    const std::string& userKey() const { return userKey_; }
    // An empty address marks a connection that has not joined, which is why join() rejects an
    // empty one.
    bool joined() const { return !address_.empty(); }
    void joinAs(std::string address, std::string userKey) {
        address_ = std::move(address);
        userKey_ = std::move(userKey);
    }

  private:
    void read();
    void write();

    websocket::stream<ssl::stream<beast::tcp_stream>> ws_;
    Hub& hub_;
    int id_;
    std::string address_;
    std::string userKey_;
    beast::flat_buffer buffer_;
    // Messages waiting to go out. The front one is being written and must stay in place until that
    // write completes; push_back on a deque does not move it.
    std::deque<std::string> out_;
    // Bytes held in out_, including the message being written.
    std::size_t queued_ = 0;
    // Set by refuse(): nothing more is read or queued, and the connection ends once out_ is empty.
    bool closeWhenSent_ = false;
    bool ended_ = false;
};

// The addresses and their parties. Touched only on the server's thread.
class Hub {
  public:
    explicit Hub(const SignalOptions& options) : options_(options) {}

    const SignalOptions& options() const { return options_; }
    std::atomic<std::size_t> open{0};

    // False: the message was malformed and the connection must end.
    bool handle(const std::shared_ptr<Session>& from, const std::string& text);
    void leave(Session& session);

  private:
    using Handler = bool (Hub::*)(const std::shared_ptr<Session>&, Json&);
    bool join(const std::shared_ptr<Session>& from, Json& message);
    bool forward(const std::shared_ptr<Session>& from, Json& message);
    // Keeps a quiet connection alive; nothing is answered.
    bool ping(const std::shared_ptr<Session>&, Json&) { return true; }

    const SignalOptions& options_;
    // The outer key is the address, the inner key the session id that clients put in "to".
    std::map<std::string, std::map<int, std::weak_ptr<Session>>> addresses_;
};

// Takes the connection through the TLS handshake, then the WebSocket handshake, then into the read
// loop. A failure in either handshake ends it.
void Session::run() {
    auto self = shared_from_this();
    beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(10));
    ws_.next_layer().async_handshake(ssl::stream_base::server, [self](beast::error_code ec) {
        if (ec) {
            self->end();
            return;
        }
        // The WebSocket stream has timers of its own, set just below. Left on, this deadline would
        // still cut the connection 10 seconds after it was set.
        beast::get_lowest_layer(self->ws_).expires_never();
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = std::chrono::seconds(10);
        timeout.idle_timeout = self->hub_.options().idle;
        // The server sends no pings itself, so a silent client is dropped after `idle`, 30 seconds
        // by default, unless it sends something such as a "ping" message.
        timeout.keep_alive_pings = false;
        self->ws_.set_option(timeout);
        self->ws_.read_message_max(self->hub_.options().maxMessageBytes);
        self->ws_.async_accept([self](beast::error_code accepted) {
            if (accepted) {
                self->end();
                return;
            }
            self->read();
        });
    });
}

void Session::read() {
    auto self = shared_from_this();
    ws_.async_read(buffer_, [self](beast::error_code ec, std::size_t) {
        if (ec || self->ended_) {
            self->end();
            return;
        }
        const std::string text = beast::buffers_to_string(self->buffer_.data());
        // async_read appends to the buffer, so without this the next message would arrive glued to
        // the end of this one.
        self->buffer_.consume(self->buffer_.size());
        if (!self->ws_.got_text() || !self->hub_.handle(self, text)) {
            self->end();
            return;
        }
        // After a refusal no new read starts; the completion of the last write ends the
        // connection.
        if (!self->closeWhenSent_) {
            self->read();
        }
    });
}

void Session::send(std::string text) {
    if (ended_ || closeWhenSent_) {
        return;
    }
    queued_ += text.size();
    // The sum already includes the new message. With the default limit of 1048576 bytes, sixteen
    // waiting messages of 65536 bytes just fit, and one byte more ends the connection.
    if (queued_ > hub_.options().maxQueuedBytes) {
        end();
        return;
    }
    out_.push_back(std::move(text));
    // A WebSocket stream allows one write at a time. A size of 1 means nothing was being written;
    // otherwise the completion handler in write() gets to this message in its turn.
    if (out_.size() == 1) {
        write();
    }
}

void Session::refuse(std::string text) {
    send(std::move(text));
    // Set after send(), which drops every message once this flag is on.
    closeWhenSent_ = true;
    if (out_.empty()) {
        end();
    }
}

void Session::write() {
    auto self = shared_from_this();
    ws_.text(true);
    ws_.async_write(net::buffer(out_.front()), [self](beast::error_code ec, std::size_t) {
        if (ec || self->ended_) {
            self->end();
            return;
        }
        self->queued_ -= self->out_.front().size();
        self->out_.pop_front();
        if (!self->out_.empty()) {
            self->write();
        } else if (self->closeWhenSent_) {
            self->end();
        }
    });
}

void Session::end() {
    if (ended_) {
        return;
    }
    // Closing makes pending reads and writes fail, and their handlers call end() again. The flag
    // turns those calls into no-ops, so one connection lowers the open count only once.
    ended_ = true;
    hub_.leave(*this);
    beast::error_code ignored;
    // TCP is shut down directly, without a WebSocket close frame.
    beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(ws_).close();
    --hub_.open;
}

bool Hub::handle(const std::shared_ptr<Session>& from, const std::string& text) {
    static const std::map<std::string, Handler> handlers{
        {"join", &Hub::join},         {"offer", &Hub::forward}, {"answer", &Hub::forward},
        {"candidate", &Hub::forward}, {"ping", &Hub::ping},
    };
    // With exceptions off, bad JSON comes back as a discarded value, which the check below treats
    // like a missing type.
    Json message = Json::parse(text, nullptr, false);
    if (message.is_discarded() || !message.is_object() || !message.contains("type") ||
        !message["type"].is_string()) {
        return false;
    }
    const auto handler = handlers.find(message["type"].get<std::string>());
    return handler != handlers.end() && (this->*handler->second)(from, message);
}

bool Hub::join(const std::shared_ptr<Session>& from, Json& message) {
    const auto text = [&](const char* key) {
        const auto it = message.find(key);
        return it != message.end() && it->is_string() ? it->get<std::string>() : std::string{};
    };
    const std::string address = text("address");
    const std::string userKey = text("userKey");
    if (from->joined() || address.empty() || address.size() > kMaxNameLength ||
        userKey.size() > kMaxNameLength) {
        return false;
    }
    auto slot = addresses_.find(address);
    // The limit counts distinct addresses, so when it is reached parties can still join an address
    // that already exists.
    if (slot == addresses_.end() && addresses_.size() >= options_.maxAddresses) {
        from->refuse(Json{{"type", "error"}, {"reason", "too many addresses"}}.dump());
        return true;
    }
    if (slot != addresses_.end() && slot->second.size() >= options_.maxPeersPerAddress) {
        from->refuse(Json{{"type", "error"}, {"reason", "address full"}}.dump());
        return true;
    }
    // Built before the newcomer is added, so it names only the others: with 1 and 2 present,
    // session 3 receives its own id 3 and the peers 1 and 2. Those two are sent nothing here.
    Json peers = Json::array();
    auto& parties = addresses_[address];
    for (const auto& [id, peer] : parties) {
        if (const auto live = peer.lock()) {
            peers.push_back({{"id", id}, {"userKey", live->userKey()}});
        }
    }
    parties[from->id()] = from;
    // Comes before send(), which may end the session: leave() removes only a session that has
    // joined.
    from->joinAs(address, userKey);
    from->send(Json{{"type", "peers"}, {"id", from->id()}, {"peers", peers}}.dump());
    return true;
}

// Rewrites the envelope and leaves the rest as it came: an "offer" with "to": 2 from session 1
// reaches session 2 without "to", but with "from": 1 and session 1's user key.
bool Hub::forward(const std::shared_ptr<Session>& from, Json& message) {
    const auto to = message.find("to");
    if (!from->joined() || to == message.end() || !to->is_number_integer()) {
        return false;
    }
    // The search stays within the sender's own address, so an id from another address is answered
    // with "no such peer".
    const auto& parties = addresses_[from->address()];
    const auto target = parties.find(to->get<int>());
    const auto live = target == parties.end() ? nullptr : target->second.lock();
    // An id that is unknown, already gone or the sender's own costs only an error reply; the
    // connection stays open.
    if (!live || live.get() == from.get()) {
        from->send(Json{{"type", "error"}, {"reason", "no such peer"}, {"to", *to}}.dump());
        return true;
    }
    // Who sent it is the relay's word, never the sender's.
    message["from"] = from->id();
    message["userKey"] = from->userKey();
    message.erase("to");
    live->send(message.dump());
    return true;
}

void Hub::leave(Session& session) {
    if (!session.joined()) {
        return;
    }
    const auto slot = addresses_.find(session.address());
    if (slot == addresses_.end()) {
        return;
    }
    slot->second.erase(session.id());
    const std::string left = Json{{"type", "peer-left"}, {"id", session.id()}}.dump();
    for (const auto& [id, peer] : slot->second) {
        if (const auto live = peer.lock()) {
            live->send(left);
        }
    }
    // An address without parties is dropped, so it no longer counts toward maxAddresses.
    if (slot->second.empty()) {
        addresses_.erase(slot);
    }
}

}  // namespace

// Member order matters: the hub keeps a reference to options and the acceptor is built on io, so
// both of those are declared first.
struct SignalServer::Impl {
    explicit Impl(SignalOptions given)
        : options(std::move(given)), tls(ssl::context::tls_server), hub(options) {}

    void accept() {
        acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec) {
                return;
            }
            // Counted before the handshakes, so connections() includes clients that are still in
            // them.
            ++hub.open;
            std::make_shared<Session>(std::move(socket), tls, hub, nextId++)->run();
            accept();
        });
    }

    SignalOptions options;
    net::io_context io;
    ssl::context tls;
    tcp::acceptor acceptor{io};
    Hub hub;
    int nextId = 1;
    std::thread thread;
};

SignalServer::SignalServer(SignalOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

SignalServer::~SignalServer() {
    stop();
}

bool SignalServer::start(std::string* error) {
    beast::error_code ec;
    auto& impl = *impl_;
    impl.tls.set_options(ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    impl.tls.use_certificate_chain(net::buffer(impl.options.certPem), ec);
    if (!ec) {
        impl.tls.use_private_key(net::buffer(impl.options.keyPem), ssl::context::pem, ec);
    }
    const tcp::endpoint at(net::ip::make_address(impl.options.host, ec), impl.options.port);
    if (!ec) {
        impl.acceptor.open(at.protocol(), ec);
    }
    if (!ec) {
        impl.acceptor.set_option(net::socket_base::reuse_address(true), ec);
        impl.acceptor.bind(at, ec);
    }
    if (!ec) {
        impl.acceptor.listen(net::socket_base::max_listen_connections, ec);
    }
    if (ec) {
        if (error) {
            *error = ec.message();
        }
        return false;
    }
    // Queued before the thread starts, because io.run() returns at once when it has no work.
    impl.accept();
    impl.thread = std::thread([&impl] { impl.io.run(); });
    return true;
}

void SignalServer::stop() {
    if (!impl_->thread.joinable()) {
        return;
    }
    // Makes run() return without waiting for open connections; handlers still pending are
    // destroyed with the io_context.
    impl_->io.stop();
    impl_->thread.join();
}

unsigned short SignalServer::port() const {
    beast::error_code ec;
    // Asks the socket itself, since with port 0 in the options the system chose the number. An
    // acceptor that is not open gives 0.
    const auto at = impl_->acceptor.local_endpoint(ec);
    return ec ? 0 : at.port();
}

std::size_t SignalServer::connections() const {
    return impl_->hub.open.load();
}

}  // namespace quorva::devserver
