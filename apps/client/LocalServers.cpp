#include "apps/client/LocalServers.h"

#include "tools/devserver/game/GameServer.h"
#include "tools/devserver/http/ConfigHost.h"

namespace quorva::client {

LocalServers::LocalServers() = default;
LocalServers::~LocalServers() = default;

bool LocalServers::start(const std::string& scenarioFile, std::string& error) {
    auto scenario = devserver::Scenario::load(scenarioFile, error);
    if (!scenario) {
        error = "scenario " + scenarioFile + ": " + error;
        return false;
    }
    game_ = devserver::GameServer::start(std::move(*scenario), {}, error);
    if (!game_) {
        error = "local game server: " + error;
        return false;
    }
    devserver::ConfigHostOptions options;
    options.contentDir = QUORVA_CLIENT_CONTENT_DIR;
    options.packDir = QUORVA_CLIENT_PACK_DIR;
    options.gameHost = "127.0.0.1";
    options.gamePort = game_->port();
    host_ = std::make_unique<devserver::ConfigHost>(options);
    if (!host_->start()) {
        error = "local configuration host: cannot listen on 127.0.0.1";
        return false;
    }
    return true;
}

std::string LocalServers::configHost() const {
    return host_ ? "127.0.0.1:" + std::to_string(host_->port()) : std::string();
}

void LocalServers::service() {
    if (game_) {
        game_->service();
    }
}

}  // namespace quorva::client
