#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace quorva::devserver {

struct ConfigHostOptions {
    // content/ of the repository: configs/, configs/Modules/, images/.
    std::filesystem::path contentDir;
    // Folder of built packs (<name>.qpak), served under every platform folder.
    std::filesystem::path packDir;
    // Written into the configuration in place of ${GAME_HOST} and ${GAME_PORT}.
    std::string gameHost = "127.0.0.1";
    int gamePort = 0;
    // 0 picks a free port.
    int port = 0;
    // host:port of the signalling relay, written in place of ${SIGNAL_HOST}.
    std::string signalHost;
    // host:port of the relay for ${TURN_URL}; ${TURN_USER} and ${TURN_PASS}
    // get credentials made from `turnSecret`, valid for `turnLifetime`.
    std::string turnUrl;
    std::string turnSecret;
    std::chrono::seconds turnLifetime{3600};
    // Configuration names answered from another file ("ConfigProduction" ->
    // "ConfigBrowser" serves the browser sample for the browser platform).
    std::map<std::string, std::string> configFiles;
    // User keys whose avatar uploads are taken; empty: every upload is refused.
    std::set<std::string> uploadUserKeys;
    // Where uploaded avatars are kept; empty: a fresh folder under the
    // system's temporary folder, removed with the host.
    std::filesystem::path uploadDir;
};

// How a path is made to fail. Trickle sends a long body a few bytes at a
// time, fast enough for any low-speed floor.
struct Failure {
    enum class Kind { HttpError, Truncate, Stall, Trickle };
    Kind kind = Kind::HttpError;
    int status = 500;
};

// The local configuration host: plain HTTP on 127.0.0.1, serving the
// configuration, view descriptions, packs and pictures from disk, with the
// byte-order mark in front of every configuration document. Runs its server
// on threads of its own so tests can start it in-process.
class ConfigHost {
  public:
    explicit ConfigHost(ConfigHostOptions options);
    ~ConfigHost();
    ConfigHost(const ConfigHost&) = delete;
    ConfigHost& operator=(const ConfigHost&) = delete;

    // Binds 127.0.0.1 and starts serving; false when the port is taken.
    bool start();
    // start() in two steps: bind() takes the port (connections wait until
    // serve()); serve() lets `complete` fill in the options, on any thread,
    // before the first request reads them, then serves.
    bool bind();
    void serve(const std::function<void(ConfigHostOptions&)>& complete = {});
    void stop();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string origin() const;

    // Makes requests whose path (without query) equals path fail.
    void fail(const std::string& path, Failure failure);
    void clearFailures();

    // The avatars stored by POST /avatars/upload, by file name (no extension).
    std::map<std::string, std::string> uploads() const;

    // Path and query of every request received, in order ("/a?b=c").
    std::vector<std::string> requests() const;
    void clearRequests();

  private:
    void routes();
    const Failure* failureFor(const std::string& path) const;
    void serve(const httplib::Request& req, httplib::Response& res, std::string body,
               const char* contentType);
    void serveFile(const httplib::Request& req, httplib::Response& res,
                   const std::filesystem::path& file, const char* contentType, bool configText);

    ConfigHostOptions options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::map<std::string, Failure> failures_;
    std::vector<std::string> requests_;
    std::map<std::string, std::string> uploads_;
    std::filesystem::path uploadDir_;
    bool ownUploadDir_ = false;
    std::condition_variable stalled_;
    bool stopping_ = false;
};

}  // namespace quorva::devserver
