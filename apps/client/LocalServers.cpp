#include "apps/client/LocalServers.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <set>

#include "platform/log/Log.h"
#include "tools/devserver/game/GameServer.h"
#include "tools/devserver/http/ConfigHost.h"
#include "tools/devserver/signal/SignalServer.h"
#include "tools/devserver/signal/TestCertificates.h"
#include "tools/devserver/turn/TurnRelay.h"

namespace quorva::client {
namespace {

// Every "UserKey" text in the scenario: the users it plays.
void collectUserKeys(const nlohmann::json& j, std::set<std::string>& keys) {
    if (j.is_object()) {
        for (const auto& [name, value] : j.items()) {
            if (name == "UserKey" && value.is_string()) {
                keys.insert(value.get<std::string>());
            }
            collectUserKeys(value, keys);
        }
    } else if (j.is_array()) {
        for (const auto& value : j) {
            collectUserKeys(value, keys);
        }
    }
}

std::set<std::string> scenarioUsers(const std::string& file) {
    std::set<std::string> keys;
    std::ifstream in(file);
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_discarded()) {
        collectUserKeys(doc, keys);
    }
    return keys;
}

}  // namespace

LocalServers::LocalServers() = default;
LocalServers::~LocalServers() = default;

bool LocalServers::start(const std::string& scenarioFile, bool browser,
                         const std::string& uploadDir, std::string& error) {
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
    const auto certificates = devserver::makeTestCertificates(&error);
    if (certificates.caPem.empty()) {
        error = "local signalling relay: " + error;
        return false;
    }
    devserver::SignalOptions signalOptions;
    signalOptions.certPem = certificates.certPem;
    signalOptions.keyPem = certificates.keyPem;
    signal_ = std::make_unique<devserver::SignalServer>(signalOptions);
    if (!signal_->start(&error)) {
        error = "local signalling relay: " + error;
        return false;
    }
    signalCaPem_ = certificates.caPem;
    turn_ = std::make_unique<devserver::TurnRelay>();
    std::string turnError;
    if (!devserver::TurnRelay::installed()) {
        // Calls on one machine need no relay: it is test equipment, left out quietly.
        log::info("local TURN relay left out: coturn is not installed");
        turn_.reset();
    } else if (!turn_->start(&turnError)) {
        log::warning("local TURN relay not started: " + turnError);
        turn_.reset();
    } else {
        // An exit that skips the destructors still ends the relay and removes its folder.
        static const bool once = std::atexit([] { devserver::TurnRelay::stopAll(); }) == 0;
        (void)once;
    }

    devserver::ConfigHostOptions options;
    options.signalHost = "127.0.0.1:" + std::to_string(signal_->port());
    if (turn_) {
        options.turnUrl = turn_->hostPort();
        options.turnSecret = turn_->secret();
    }
    options.contentDir = QUORVA_CLIENT_CONTENT_DIR;
    options.packDir = QUORVA_CLIENT_PACK_DIR;
    options.gameHost = "127.0.0.1";
    options.gamePort = game_->port();
    options.uploadUserKeys = scenarioUsers(scenarioFile);
    options.uploadDir = uploadDir;
    if (browser) {
        options.configFiles["ConfigProduction"] = "ConfigBrowser";
    }
    host_ = std::make_unique<devserver::ConfigHost>(options);
    if (!host_->start()) {
        error = "local configuration host: cannot listen on 127.0.0.1";
        return false;
    }
    game_->setVariable("CONFIG_HOST", configHost());
    return true;
}

std::string LocalServers::configHost() const {
    return host_ ? "127.0.0.1:" + std::to_string(host_->port()) : std::string();
}

const std::vector<devserver::ReceivedRequest>& LocalServers::gameRequests() const {
    static const std::vector<devserver::ReceivedRequest> none;
    return game_ ? game_->requests() : none;
}

void LocalServers::stopRelay() {
    if (turn_) {
        turn_->stop();
    }
}

void LocalServers::service() {
    if (game_) {
        game_->service();
    }
}

}  // namespace quorva::client
