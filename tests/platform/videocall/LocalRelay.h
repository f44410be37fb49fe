/*
 * Gives tests a real signalling server on this machine and a bounded way to wait for calls. The
 * first LocalRelay::get() makes the certificates, starts the server and builds its address; later
 * calls return the same relay. pumpFor() then drives the calls on the test's own thread until a
 * condition holds.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/videocall/CallParty.h"
#include "tools/devserver/signal/SignalServer.h"
#include "tools/devserver/signal/TestCertificates.h"

namespace quorva::videocall::testing {

// One signalling relay on 127.0.0.1 for the whole test program.
struct LocalRelay {
    devserver::TestCertificates certificates = devserver::makeTestCertificates();
    std::unique_ptr<devserver::SignalServer> server;
    std::string url;

    static LocalRelay& get() {
        // A function-local static is initialised once, at first use, so programs that do not ask
        // for the relay do not start it.
        static LocalRelay relay = [] {
            LocalRelay made;
            devserver::SignalOptions options;
            options.certPem = made.certificates.certPem;
            options.keyPem = made.certificates.keyPem;
            made.server = std::make_unique<devserver::SignalServer>(options);
            made.server->start();
            // The port is read after start(), from the running server, as the options above name
            // none.
            made.url = "wss://127.0.0.1:" + std::to_string(made.server->port()) + "/signal";
            return made;
        }();
        return relay;
    }
};

// Runs every party's update() until `done` or the deadline.
inline bool pumpFor(const std::vector<CallParty*>& parties, const std::function<bool()>& done,
                    std::chrono::milliseconds within = std::chrono::seconds(8)) {
    const auto end = std::chrono::steady_clock::now() + within;
    // The condition is tested before any update, so one that already holds returns at once.
    while (!done() && std::chrono::steady_clock::now() < end) {
        for (CallParty* party : parties) {
            if (party->call) {
                party->call->update();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Catches a condition met by the last round, after which the time ran out.
    return done();
}

}  // namespace quorva::videocall::testing
