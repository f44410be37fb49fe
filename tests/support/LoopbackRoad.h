#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "main/connection/IServerPeer.h"
#include "main/connection/QuorvaServerService.h"
#include "platform/engine/ManualClock.h"
#include "tools/devserver/game/GameServer.h"

namespace quorva::testing {

// The local game server over loopback UDP for a fixture of main and its
// rooms: the connection is made in the fixture's main context, its pump runs
// on a hand-driven clock and the scene advances one frame per turn. The
// fixture gives `s.main`, `s.frame()`, `server` (the recording service whose
// `next` the connection becomes) and `machine`.
class LoopbackRoad {
  public:
    // Starts the server on the scenario.
    bool start(const std::string& scenario) {
        std::string error;
        auto parsed = devserver::Scenario::parse(scenario, error);
        EXPECT_TRUE(parsed) << error;
        if (!parsed) {
            return false;
        }
        server = devserver::GameServer::start(std::move(*parsed), {}, error);
        EXPECT_TRUE(server) << error;
        return server != nullptr;
    }

    // Connects the fixture's main context to the started server; connected
    // once the main machine has heard of it and `extra` holds.
    template <class Fixture>
    bool connect(
        Fixture& t, const std::function<bool()>& extra = [] { return true; }) {
        auto& in = t.s.main.Context()->injector();
        net::PeerSettings settings;
        settings.timeoutMs = 500;
        in.template bindValue<main::IServerPeerFactory>(
            std::make_shared<main::ClientPeerFactory>(settings));
        clock->setTickBase(1000);
        in.template bindValue<engine::IClock>(clock);
        connection = in.template make<main::QuorvaServerService>();
        t.server->next = connection;
        frame_ = [&t] { t.s.frame(); };
        connection->ConnectToServer(server->address(), "QuorvaGame");
        return pumpUntil([&t, &extra] { return !t.machine->fired.empty() && extra(); });
    }

    // Both.
    template <class Fixture>
    bool connect(Fixture& t, const std::string& scenario) {
        return start(scenario) && connect(t);
    }

    // Turns until done holds; false after 5 s.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            clock->advance(0.501);
            connection->Update();
            if (alsoPump) {
                alsoPump();
            }
            server->service();
            frame_();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The first request of that code the server received; none before.
    const devserver::ReceivedRequest* received(std::uint8_t code) const {
        for (const auto& r : server->requests()) {
            if (r.code() == code) {
                return &r;
            }
        }
        return nullptr;
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<devserver::GameServer> server;
    std::shared_ptr<main::QuorvaServerService> connection;
    // Pumped every turn beside the connection (a second peer, say).
    std::function<void()> alsoPump;

  private:
    std::function<void()> frame_;
};

}  // namespace quorva::testing
