#pragma once

#include <memory>
#include <string>

namespace quorva::devserver {
class ConfigHost;
class GameServer;
}  // namespace quorva::devserver

namespace quorva::client {

// The local configuration host and game server, started inside the program
// when no configuration host is given. The game server is polled from the
// frame loop; the configuration host runs on threads of its own.
class LocalServers {
  public:
    LocalServers();
    ~LocalServers();
    LocalServers(const LocalServers&) = delete;
    LocalServers& operator=(const LocalServers&) = delete;

    // False, with the reason in error, when either cannot start.
    bool start(const std::string& scenarioFile, std::string& error);
    // host:port of the configuration host.
    std::string configHost() const;
    void service();

  private:
    std::unique_ptr<devserver::GameServer> game_;
    std::unique_ptr<devserver::ConfigHost> host_;
};

}  // namespace quorva::client
