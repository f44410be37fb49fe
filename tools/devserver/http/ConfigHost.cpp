#include "tools/devserver/http/ConfigHost.h"

#include "tools/devserver/http/TurnCredentials.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>

#include <cstdlib>
#include <set>
#include <vector>

namespace quorva::devserver {
namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";
constexpr const char* kJson = "application/json; charset=utf-8";

bool readFile(const std::filesystem::path& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    *out = text.str();
    return true;
}

// The search resumes after the inserted text, so a value that contains its own placeholder is not
// expanded again: replacing "a" with "aa" in "a" looks next at offset 2 and ends. "from" must not
// be empty, or the loop would match forever.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Empty text fails too, so a config request without its "random" parameter gets a 400.
bool allDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// Names that reach the file system are plain words, never paths.
const std::regex& safeName() {
    // Used with regex_match, so the whole name must fit. Dots and slashes are not in the set,
    // which is why "../x" is refused and the routes add the extension themselves. It is static
    // because building a regex is slow.
    static const std::regex re("[A-Za-z0-9_\\-]{1,64}");
    return re;
}

constexpr std::size_t kMaxAvatarBytes = 2u * 1024u * 1024u;

// One part of a multipart form, as it arrived.
struct FormPart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string content;
};

// The type the bytes announce ("image/png", "image/jpeg"), empty for neither.
std::string pictureType(const std::string& bytes) {
    // rfind with position 0 tries offset 0 alone, which makes it a prefix test that does not scan
    // the whole picture.
    if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0) {
        return "image/png";
    }
    return bytes.rfind("\xFF\xD8\xFF", 0) == 0 ? "image/jpeg" : std::string();
}

// Why the avatar form is refused; empty when it is sound: "userkey" then
// "image", a plain file name, a picture type that matches the bytes, at most
// kMaxAvatarBytes, and a user key the host knows.
std::string refusal(const std::vector<FormPart>& parts, const std::set<std::string>& users) {
    // Narrower than safeName(), which also takes a hyphen, so a name accepted here also passes the
    // image route and the picture can be fetched back.
    static const std::regex fileName("[A-Za-z0-9_]{1,64}");
    // The count is tested first, so the indexing here and below stays in range.
    if (parts.size() != 2 || parts[0].name != "userkey" || parts[1].name != "image") {
        return "the form must hold userkey then image";
    }
    if (!parts[0].fileName.empty()) {
        return "userkey must be a text field";
    }
    const auto& image = parts[1];
    if (!std::regex_match(image.fileName, fileName)) {
        return "bad file name";
    }
    if (image.content.size() > kMaxAvatarBytes) {
        return "picture too large";
    }
    const std::string type = pictureType(image.content);
    const bool jpegNamed = image.contentType == "image/jpg" || image.contentType == "image/jpeg";
    // Declared and detected type must agree in both directions: PNG bytes sent as "image/jpeg"
    // give true != false and are refused. Both spellings, "image/jpg" and "image/jpeg", count as
    // JPEG.
    if (type.empty() || (type == "image/png") != (image.contentType == "image/png") ||
        (type == "image/jpeg") != jpegNamed) {
        return "content type does not match a PNG or JPEG picture";
    }
    if (users.count(parts[0].content) == 0) {
        return "unknown user";
    }
    return {};
}

}  // namespace

ConfigHost::ConfigHost(ConfigHostOptions options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
    uploadDir_ = options_.uploadDir;
    if (uploadDir_.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorva-avatars-XXXXXX").string();
        // mkdtemp writes the real name over the XXXXXX, so pattern holds the created directory
        // afterwards. The ownership flag is set on this branch alone, which keeps the destructor
        // from deleting a directory the caller supplied.
        if (::mkdtemp(pattern.data()) != nullptr) {
            uploadDir_ = pattern;
            ownUploadDir_ = true;
        }
    }
    // Short keep-alive so stop() does not wait long for idle client connections.
    server_->set_keep_alive_timeout(1);
    routes();
}

ConfigHost::~ConfigHost() {
    // The thread has to end first: handlers use this object's members and write into uploadDir_,
    // which is removed next.
    stop();
    if (ownUploadDir_) {
        // With an error code remove_all reports file system errors there rather than throwing out
        // of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(uploadDir_, ec);
    }
}

std::map<std::string, std::string> ConfigHost::uploads() const {
    std::lock_guard lock(mutex_);
    return uploads_;
}

// Meaningful once bind() has succeeded; port_ then holds the real port, even when the options
// asked for 0.
std::string ConfigHost::origin() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

bool ConfigHost::start() {
    if (thread_.joinable()) {
        return true;
    }
    if (!bind()) {
        return false;
    }
    serve();
    return true;
}

// Being separate from serve(), this lets a caller learn origin() before the remaining options are
// filled in.
bool ConfigHost::bind() {
    if (port_ > 0) {
        return true;
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    if (options_.port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        port_ = server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1;
    }
    // httplib reports a failed bind as -1. Storing 0 instead keeps "port_ > 0" as the one test for
    // a bound server, used here and in serve().
    if (port_ <= 0) {
        port_ = 0;
        return false;
    }
    return true;
}

// The callback runs before the thread starts because handlers read options_ without a lock;
// changing the options later would race with them. Nothing happens, and the callback is not run,
// if the port is unbound or the thread already exists.
void ConfigHost::serve(const std::function<void(ConfigHostOptions&)>& complete) {
    if (thread_.joinable() || port_ <= 0) {
        return;
    }
    if (complete) {
        complete(options_);
    }
    // listen_after_bind() blocks until the server stops, hence its own thread.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

void ConfigHost::stop() {
    {
        // Setting the flag under the mutex means a handler cannot check it, miss the notification
        // and then sleep. Without this wake-up a stalled handler would keep its worker busy and
        // the join below would hang.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stalled_.notify_all();
    // stop() only reaches a server whose accept loop has begun.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The deadline bounds the wait in case the accept loop ended or never came up; without a
    // thread the loop is skipped.
    while (thread_.joinable() && !server_->is_running() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    server_->stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

// The key is the path without its query. The failure applies to every request for that path until
// clearFailures(), and a second call for the same path replaces the first.
void ConfigHost::fail(const std::string& path, Failure failure) {
    std::lock_guard lock(mutex_);
    failures_[path] = failure;
}

void ConfigHost::clearFailures() {
    std::lock_guard lock(mutex_);
    failures_.clear();
}

std::vector<std::string> ConfigHost::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void ConfigHost::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

// The caller must hold mutex_ and drop the pointer before releasing it, since clearFailures() may
// destroy the entry.
const Failure* ConfigHost::failureFor(const std::string& path) const {
    auto it = failures_.find(path);
    return it == failures_.end() ? nullptr : &it->second;
}

void ConfigHost::routes() {
    auto& s = *server_;
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        // The target keeps the query while the failure lookup uses the bare path: "/images/x?a=1"
        // is logged whole but matched as "/images/x".
        requests_.push_back(req.target);
        const Failure* f = failureFor(req.path);
        // A truncated answer needs the real body, so the request goes on to its route and serve()
        // cuts it.
        if (!f || f->kind == Failure::Kind::Truncate) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        if (f->kind == Failure::Kind::Stall) {
            // The wait releases mutex_, so other requests proceed while this one hangs, and f may
            // be stale afterwards. Only stop() ends the wait; clearing the failures does not.
            stalled_.wait(lock, [this] { return stopping_; });
            return httplib::Server::HandlerResponse::Handled;
        }
        if (f->kind == Failure::Kind::Trickle) {
            constexpr std::size_t kBytes = 1024 * 1024;
            // httplib calls the provider repeatedly until the announced length is sent. At 8 bytes
            // per 50 ms, 1 MiB takes 131072 calls, nearly two hours, so a client meets its own
            // time limit first or stop() ends it.
            res.set_content_provider(kBytes, "application/octet-stream",
                                     [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         std::unique_lock wait(mutex_);
                                         if (stalled_.wait_for(wait, std::chrono::milliseconds(50),
                                                               [this] { return stopping_; })) {
                                             return false;
                                         }
                                         // Released before the write, so a slow client cannot hold
                                         // up other requests on the mutex.
                                         wait.unlock();
                                         return sink.write("trickle ", 8);
                                     });
            return httplib::Server::HandlerResponse::Handled;
        }
        res.status = f->status;
        res.set_content("failure", "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });

    s.Get(
        "/assets/configs/config.php", [this](const httplib::Request& req, httplib::Response& res) {
            const auto file = req.get_param_value("file");
            const auto random = req.get_param_value("random");
            if (!std::regex_match(file, safeName()) || !allDigits(random)) {
                res.status = 400;
                return;
            }
            // A requested name may stand for another stored file; a name not in the map is used as
            // it is.
            const auto renamed = options_.configFiles.find(file);
            const std::string name = renamed != options_.configFiles.end() ? renamed->second : file;
            serveFile(req, res, options_.contentDir / "configs" / (name + ".json"), kJson, true);
        });

    s.Get(R"(/assets/configs/Modules/([^/]+)\.json)",
          [this](const httplib::Request& req, httplib::Response& res) {
              const std::string name = req.matches[1];
              if (!std::regex_match(name, safeName())) {
                  res.status = 400;
                  return;
              }
              serveFile(req, res, options_.contentDir / "configs" / "Modules" / (name + ".json"),
                        kJson, true);
          });

    // One set of packs serves every platform folder, the empty one included.
    s.Get(R"(/assets/bundles/(iOS|Android|WebGL|OSX|Windows|)/([^/]+))",
          [this](const httplib::Request& req, httplib::Response& res) {
              // Group 1, the platform, plays no part in the lookup.
              const std::string name = req.matches[2];
              if (!std::regex_match(name, safeName())) {
                  res.status = 400;
                  return;
              }
              serveFile(req, res, options_.packDir / (name + ".qpak"), "application/octet-stream",
                        false);
          });

    s.Get(R"(/images/(gift|chat|avatars|bank|game)/([^/]+)\.png)",
          [this](const httplib::Request& req, httplib::Response& res) {
              const std::string folder = req.matches[1];
              const std::string name = req.matches[2];
              if (!std::regex_match(name, safeName())) {
                  res.status = 400;
                  return;
              }
              std::string stored;
              {
                  // The picture is copied out and the lock dropped before serve(), which locks the
                  // same non-recursive mutex and would deadlock inside this block.
                  std::lock_guard lock(mutex_);
                  const auto it = uploads_.find(name);
                  if (folder == "avatars" && it != uploads_.end()) {
                      stored = it->second;
                  }
              }
              if (!stored.empty()) {
                  // The address ends in .png even for an uploaded JPEG, so the type comes from the
                  // bytes.
                  const std::string type = pictureType(stored);
                  serve(req, res, std::move(stored), type.c_str());
                  return;
              }
              serveFile(req, res, options_.contentDir / "images" / folder / (name + ".png"),
                        "image/png", false);
          });

    // The local stand-in of the web payment page: nothing is paid here.
    s.Get("/payment", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            "<!doctype html><html><head><meta charset=\"utf-8\"><title>Local test payment"
            "</title></head><body><h1>Local test payment page</h1><p>This page belongs to the "
            "local development servers. No payment is made and nothing is charged.</p>"
            "</body></html>",
            "text/html; charset=utf-8");
    });

    // The avatar upload address: checks the form, stores the picture under
    // its file name and serves it as /images/avatars/<FileName>.png.
    s.Post("/avatars/upload", [this](const httplib::Request& req, httplib::Response& res,
                                     const httplib::ContentReader& reader) {
        std::vector<FormPart> parts;
        bool tooLarge = false;
        if (req.is_multipart_form_data()) {
            // The first callback opens a part, and the second appends to the latest one, possibly
            // many times, as content arrives in chunks.
            reader(
                [&](const httplib::MultipartFormData& file) {
                    parts.push_back({file.name, file.filename, file.content_type, {}});
                    return true;
                },
                [&](const char* data, std::size_t length) {
                    if (parts.empty()) {
                        return false;
                    }
                    auto& content = parts.back().content;
                    // Once set, the flag stays set and further bytes are dropped, while returning
                    // true lets the form be read to its end. The flag is needed because the kept
                    // content never passes the limit, so refusal() could not tell: 2097000 bytes
                    // held plus a chunk of 200 exceeds 2097152 and is not appended.
                    tooLarge = tooLarge || content.size() + length > kMaxAvatarBytes;
                    if (!tooLarge) {
                        content.append(data, length);
                    }
                    return true;
                });
        }
        const std::string why =
            tooLarge ? "picture too large" : refusal(parts, options_.uploadUserKeys);
        if (!why.empty()) {
            res.status = 400;
            res.set_content(why, "text/plain");
            return;
        }
        const auto& image = parts[1];
        std::error_code ec;
        // The error code is not read here: if the directory is missing, the stream fails to open
        // and the answer is 500.
        std::filesystem::create_directories(uploadDir_, ec);
        std::ofstream out(uploadDir_ / (image.fileName + ".png"), std::ios::binary);
        out.write(image.content.data(), static_cast<std::streamsize>(image.content.size()));
        if (uploadDir_.empty() || !out) {
            res.status = 500;
            res.set_content("cannot store the picture", "text/plain");
            return;
        }
        {
            std::lock_guard lock(mutex_);
            // The image route answers from this copy, not from the file; a later upload under the
            // same name replaces it.
            uploads_[image.fileName] = image.content;
        }
        // The name needs no JSON escaping, as refusal() let through just letters, digits and
        // underscores.
        res.set_content("{\"fileName\":\"" + image.fileName +
                            "\",\"bytes\":" + std::to_string(image.content.size()) + "}",
                        kJson);
    });
}

void ConfigHost::serveFile(const httplib::Request& req, httplib::Response& res,
                           const std::filesystem::path& file, const char* contentType,
                           bool configText) {
    std::string body;
    if (!readFile(file, &body)) {
        res.status = 404;
        return;
    }
    if (configText) {
        // Any mark in the file is removed and one is put back after the replacements, so the
        // client gets exactly one either way.
        if (body.rfind(kBom, 0) == 0) {
            body.erase(0, 3);
        }
        // The replacements run in sequence, so a value that itself contains a later placeholder
        // would have it expanded too.
        replaceAll(body, "${ORIGIN}", origin());
        replaceAll(body, "${GAME_HOST}", options_.gameHost);
        replaceAll(body, "${GAME_PORT}", std::to_string(options_.gamePort));
        replaceAll(body, "${SIGNAL_HOST}", options_.signalHost);
        replaceAll(body, "${TURN_URL}", options_.turnUrl);
        // An absolute time in seconds since the epoch, worked out anew for each config request: at
        // 1000000 with a lifetime of 3600 seconds it is 1003600.
        const auto expiry =
            std::chrono::duration_cast<std::chrono::seconds>(
                (std::chrono::system_clock::now() + options_.turnLifetime).time_since_epoch())
                .count();
        const auto turn = options_.turnSecret.empty()
                              ? TurnCredentials{}
                              : turnCredentials(options_.turnSecret, expiry);
        replaceAll(body, "${TURN_USER}", turn.user);
        replaceAll(body, "${TURN_PASS}", turn.password);
        body.insert(0, kBom);
    }
    serve(req, res, std::move(body), contentType);
}

void ConfigHost::serve(const httplib::Request& req, httplib::Response& res, std::string body,
                       const char* contentType) {
    bool truncate = false;
    {
        // The pre-routing handler has released the lock since its own lookup, so the failure is
        // looked up again, and just a bool is carried out of the block.
        std::lock_guard lock(mutex_);
        const Failure* f = failureFor(req.path);
        truncate = f && f->kind == Failure::Kind::Truncate;
    }
    if (!truncate) {
        res.set_content(std::move(body), contentType);
        return;
    }
    // Announces the whole length, sends half, then drops the connection.
    auto shared = std::make_shared<std::string>(std::move(body));
    res.set_content_provider(shared->size(), contentType,
                             [shared](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 // For a 10-byte body the client is told 10, receives 5 and then
                                 // loses the connection. A 1-byte body has no half to send.
                                 if (offset == 0 && shared->size() > 1) {
                                     sink.write(shared->data(), shared->size() / 2);
                                 }
                                 return false;
                             });
}

}  // namespace quorva::devserver
