#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace quorva::devserver {
class ConfigHost;
class GameServer;
struct ReceivedRequest;
class SignalServer;
class TurnRelay;
}  // namespace quorva::devserver

namespace quorva::client {

// The local configuration host, game server, signalling relay and TURN
// relay, started inside the program when no configuration host is given.
// They start on a thread of their own while the program goes on; the game
// server is then polled from the frame loop; the configuration host and the
// signalling relay run on threads of their own; the TURN relay is the
// system's coturn, left out (with a warning) where it is not installed.
class LocalServers {
  public:
    LocalServers();
    ~LocalServers();
    LocalServers(const LocalServers&) = delete;
    LocalServers& operator=(const LocalServers&) = delete;

    // False, with the reason in error, when either cannot start. A browser
    // client gets the browser sample configuration. The configuration host
    // keeps uploaded avatars in uploadDir.
    bool start(const std::string& scenarioFile, bool browser, const std::string& uploadDir,
               std::string& error);
    // start() without waiting: binds the configuration host's port (its
    // address is known when this returns true) and starts the rest on a
    // thread; the host answers once they are up. poll() tells how that went.
    bool begin(const std::string& scenarioFile, bool browser, const std::string& uploadDir,
               std::string& error);
    enum class State { Starting, Up, Failed };
    // Failed sets error; `wait` blocks until they are up or have failed.
    State poll(std::string& error, bool wait = false);
    // host:port of the configuration host.
    std::string configHost() const;
    // The authority of the signalling relay's certificate, for the client to
    // trust; empty before start.
    const std::string& signalCaPem() const { return signalCaPem_; }
    // Polls the game server once it is up.
    void service();
    // Ends the TURN relay and removes its folder now (for an exit that skips the destructors).
    void stopRelay();
    // What the local game server received, in order; empty before start.
    const std::vector<devserver::ReceivedRequest>& gameRequests() const;

  private:
    // What the starting thread hands over.
    struct Started {
        std::unique_ptr<devserver::GameServer> game;
        std::unique_ptr<devserver::SignalServer> signal;
        std::unique_ptr<devserver::TurnRelay> turn;
        std::string signalCaPem;
        std::string turnWarning;
        std::string error;
    };
    static Started startRest(devserver::ConfigHost& host, const std::string& scenarioFile,
                             const std::string& configHost,
                             std::unique_ptr<devserver::TurnRelay> turn, std::string turnWarning);

    std::unique_ptr<devserver::GameServer> game_;
    std::unique_ptr<devserver::ConfigHost> host_;
    std::unique_ptr<devserver::SignalServer> signal_;
    std::unique_ptr<devserver::TurnRelay> turn_;
    std::string signalCaPem_;
    State state_ = State::Failed;
    std::string error_ = "not started";
    // Last, so it is waited for before the servers above go.
    std::future<Started> starting_;
};

}  // namespace quorva::client
