#pragma once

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
// The game server is polled from the frame loop; the configuration host and
// the signalling relay run on threads of their own; the TURN relay is the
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
    // host:port of the configuration host.
    std::string configHost() const;
    // The authority of the signalling relay's certificate, for the client to
    // trust; empty before start.
    const std::string& signalCaPem() const { return signalCaPem_; }
    void service();
    // Ends the TURN relay and removes its folder now (for an exit that skips the destructors).
    void stopRelay();
    // What the local game server received, in order; empty before start.
    const std::vector<devserver::ReceivedRequest>& gameRequests() const;

  private:
    std::unique_ptr<devserver::GameServer> game_;
    std::unique_ptr<devserver::ConfigHost> host_;
    std::unique_ptr<devserver::SignalServer> signal_;
    std::unique_ptr<devserver::TurnRelay> turn_;
    std::string signalCaPem_;
};

}  // namespace quorva::client
