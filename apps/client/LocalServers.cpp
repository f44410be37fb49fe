/*
 * Brings up the embedded servers in two stages so that the caller need not wait. begin binds the
 * configuration host and launches the TURN relay on the calling thread, then hands the slow rest
 * to a task. The task builds its servers in a Started value of its own, and poll moves them into
 * the members on the caller's thread, which is why no lock is needed. The state goes from Starting
 * to Up or Failed, and the game server is serviced only once it is Up.
 */
#include "apps/client/LocalServers.h"

#include <malloc.h>
#include <chrono>
#include <cstdlib>

#include "apps/client/ScenarioUsers.h"
#include "platform/log/Log.h"
#include "tools/devserver/game/GameServer.h"
#include "tools/devserver/http/ConfigHost.h"
#include "tools/devserver/signal/SignalServer.h"
#include "tools/devserver/signal/TestCertificates.h"
#include "tools/devserver/turn/TurnRelay.h"

namespace quorva::client {

LocalServers::LocalServers() = default;
LocalServers::~LocalServers() = default;

// The blocking form: poll is told to wait for the task. When begin fails, poll is not reached and
// the reason from begin stays in error.
bool LocalServers::start(const std::string& scenarioFile, bool browser,
                         const std::string& uploadDir, std::string& error) {
    return begin(scenarioFile, browser, uploadDir, error) && poll(error, true) == State::Up;
}

bool LocalServers::begin(const std::string& scenarioFile, bool browser,
                         const std::string& uploadDir, std::string& error) {
    devserver::ConfigHostOptions options;
    options.contentDir = QUORVA_CLIENT_CONTENT_DIR;
    options.packDir = QUORVA_CLIENT_PACK_DIR;
    options.gameHost = "127.0.0.1";
    options.uploadDir = uploadDir;
    if (browser) {
        options.configFiles["ConfigProduction"] = "ConfigBrowser";
    }
    host_ = std::make_unique<devserver::ConfigHost>(options);
    // Binding comes before serving because it fixes the port: configHost() can name the address
    // from here on, while the content served still waits for the other servers' ports.
    if (!host_->bind()) {
        error = "local configuration host: cannot listen on 127.0.0.1";
        return false;
    }
    // Started here: coturn ends with the thread that started it. Calls on one machine need
    // no relay: without coturn it is left out quietly.
    auto turn = std::make_unique<devserver::TurnRelay>();
    std::string turnWarning;
    // Without coturn, launch is not tried and turnWarning stays empty; poll later tells "left out"
    // from "failed" by that.
    if (!devserver::TurnRelay::installed() || !turn->launch(&turnWarning)) {
        turn.reset();
    } else {
        // An exit that skips the destructors still ends the relay and removes its folder.
        static const bool once = std::atexit([] { devserver::TurnRelay::stopAll(); }) == 0;
        (void)once;
    }
    state_ = State::Starting;
    // The host goes by reference, so host_ must stay in place until the task ends. The other
    // arguments are copied or moved into it.
    starting_ = std::async(std::launch::async, &LocalServers::startRest, std::ref(*host_),
                           scenarioFile, configHost(), std::move(turn), std::move(turnWarning));
    return true;
}

namespace {

struct Relay {
    std::unique_ptr<devserver::SignalServer> server;
    std::string caPem;
    std::string error;
};

// A null server in the result means failure, with the reason in error; caPem is filled only once
// the server runs.
Relay startSignalRelay() {
    Relay relay;
    const auto certificates = devserver::makeTestCertificates(&relay.error);
    if (certificates.caPem.empty()) {
        relay.error = "local signalling relay: " + relay.error;
        return relay;
    }
    devserver::SignalOptions options;
    options.certPem = certificates.certPem;
    options.keyPem = certificates.keyPem;
    relay.server = std::make_unique<devserver::SignalServer>(options);
    if (!relay.server->start(&relay.error)) {
        relay.server.reset();
        relay.error = "local signalling relay: " + relay.error;
        return relay;
    }
    relay.caPem = certificates.caPem;
    relay.error.clear();
    return relay;
}

}  // namespace

// On the starting thread (and two of its own): nothing here logs or touches
// what the frame loop uses.
LocalServers::Started LocalServers::startRest(devserver::ConfigHost& host,
                                              const std::string& scenarioFile,
                                              const std::string& configHost,
                                              std::unique_ptr<devserver::TurnRelay> turn,
                                              std::string turnWarning) {
    // The user list and the signalling relay are prepared while this thread loads the scenario, so
    // the start takes about as long as the slowest of the three.
    auto users = std::async(std::launch::async, scenarioUsers, scenarioFile);
    auto relay = std::async(std::launch::async, startSignalRelay);
    Started started;
    started.turn = std::move(turn);
    started.turnWarning = std::move(turnWarning);
    auto scenario = devserver::Scenario::load(scenarioFile, started.error);
    // The scenario's document (several times its file) was freed on this thread, below what
    // the scenario keeps; its arena would hold those pages for the program's life.
    malloc_trim(0);
    if (scenario) {
        started.game = devserver::GameServer::start(std::move(*scenario), {}, started.error);
        if (!started.game) {
            started.error = "local game server: " + started.error;
        }
    } else {
        started.error = "scenario " + scenarioFile + ": " + started.error;
    }
    // Both tasks are collected before the early returns. Leaving sooner would save nothing, as the
    // destructor of a future from std::async waits for its task.
    Relay signal = relay.get();
    auto uploadUsers = users.get();
    if (!started.game) {
        return started;
    }
    if (!signal.server) {
        started.error = std::move(signal.error);
        return started;
    }
    started.signal = std::move(signal.server);
    started.signalCaPem = std::move(signal.caPem);
    const int gamePort = started.game->port();
    const int signalPort = started.signal->port();
    host.serve([&](devserver::ConfigHostOptions& options) {
        options.signalHost = "127.0.0.1:" + std::to_string(signalPort);
        if (started.turn) {
            options.turnUrl = started.turn->hostPort();
            options.turnSecret = started.turn->secret();
        }
        options.gamePort = gamePort;
        options.uploadUserKeys = std::move(uploadUsers);
    });
    started.game->setVariable("CONFIG_HOST", configHost);
    // The configuration names the relay already; calls come much later.
    if (started.turn && !started.turn->listening(&started.turnWarning)) {
        started.turn.reset();
    }
    return started;
}

LocalServers::State LocalServers::poll(std::string& error, bool wait) {
    if (state_ == State::Starting &&
        (wait || starting_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        // get may be called once per future. Both branches below leave Starting, so later calls
        // skip this block.
        Started started = starting_.get();
        // The error text alone decides. On failure, servers that did start, such as the game
        // server when signalling failed, are destroyed with this local value.
        if (!started.error.empty()) {
            error_ = std::move(started.error);
            state_ = State::Failed;
        } else {
            if (!started.turn && started.turnWarning.empty()) {
                log::info("local TURN relay left out: coturn is not installed");
            } else if (!started.turn) {
                log::warning("local TURN relay not started: " + started.turnWarning);
            }
            game_ = std::move(started.game);
            signal_ = std::move(started.signal);
            turn_ = std::move(started.turn);
            signalCaPem_ = std::move(started.signalCaPem);
            state_ = State::Up;
        }
    }
    // The reason is kept in error_, so each later call reports it again.
    if (state_ == State::Failed) {
        error = error_;
    }
    return state_;
}

std::string LocalServers::configHost() const {
    return host_ ? "127.0.0.1:" + std::to_string(host_->port()) : std::string();
}

const std::vector<devserver::ReceivedRequest>& LocalServers::gameRequests() const {
    // A reference is returned, so the empty list must outlive the call.
    static const std::vector<devserver::ReceivedRequest> none;
    return game_ ? game_->requests() : none;
}

void LocalServers::stopRelay() {
    devserver::TurnRelay::stopAll();
}

// Polling first lets the call that completes the start also service the game server. A failure's
// text can be dropped here because the next poll gives it again.
void LocalServers::service() {
    std::string ignored;
    if (poll(ignored) == State::Up) {
        game_->service();
    }
}

}  // namespace quorva::client
