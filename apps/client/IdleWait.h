#pragma once

#include <chrono>
#include <optional>

namespace quorva::client {

// What the frame loop may wait for after a turn that drew nothing.
struct IdleDues {
    // Real seconds from now until the scene's next due routine or asked wake, and until the
    // next step of a tween (infinity: none; 0: the next turn).
    double scene = 0;
    double tweens = 0;
    // Until the game-server pump next services its connection; none without one.
    std::optional<std::chrono::milliseconds> network;
    // Requests or downloads in flight are looked at every poll interval.
    bool loading = false;
};

// How long to wait for input before the next turn: until the earliest due, where a due of 0
// (something looks every turn, or is late) waits the poll interval, as does a load; never past
// `longest`.
std::chrono::milliseconds idleWait(const IdleDues& dues, std::chrono::milliseconds poll,
                                   std::chrono::milliseconds longest);

}  // namespace quorva::client
