/*
 * Records what one side of a call reports so that a test can ask about it later. attach() adds a
 * handler that appends to `events`, and the queries scan that list in order of delivery. Nothing
 * is removed from it, so a connection that has ended can still be looked up. `call` must be set
 * before attach().
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/videocall/ICallFactory.h"

namespace quorva::videocall::testing {

// The loopback tests leave the address out.
inline NetworkConfig networkFor(std::string userKey, std::string signalingUrl = {}) {
    NetworkConfig config;
    config.signalingUrl = std::move(signalingUrl);
    config.conference = true;
    config.userKey = std::move(userKey);
    return config;
}

// One party of a call under test: the call and every event it reported.
struct CallParty {
    std::unique_ptr<ICall> call;
    std::vector<CallEvent> events;

    void attach() {
        call->addEventHandler([this](ICall&, const CallEvent& event) { events.push_back(event); });
    }
    std::size_t count(CallEventKind kind, ConnectionId connection) const {
        std::size_t n = 0;
        for (const CallEvent& e : events) {
            n += e.kind == kind && e.connection == connection ? 1 : 0;
        }
        return n;
    }
    std::size_t count(CallEventKind kind) const {
        std::size_t n = 0;
        for (const CallEvent& e : events) {
            n += e.kind == kind ? 1 : 0;
        }
        return n;
    }
    // The result points into `events` and holds only until the next event is added; null means no
    // match.
    const CallEvent* last(CallEventKind kind, ConnectionId connection) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->kind == kind && it->connection == connection) {
                return &*it;
            }
        }
        return nullptr;
    }
    // Connections accepted, with the user key each peer joined with.
    std::vector<std::pair<ConnectionId, std::string>> accepted() const {
        std::vector<std::pair<ConnectionId, std::string>> found;
        for (const CallEvent& e : events) {
            if (e.kind == CallEventKind::CallAccepted) {
                found.emplace_back(e.connection, e.userKey);
            }
        }
        return found;
    }
    // The connection to the peer that joined with `userKey`.
    ConnectionId connectionTo(const std::string& userKey) const {
        for (const auto& [id, key] : accepted()) {
            if (key == userKey) {
                return id;
            }
        }
        return kInvalidConnection;
    }
};

}  // namespace quorva::videocall::testing
