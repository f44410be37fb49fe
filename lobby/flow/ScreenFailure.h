#pragma once

#include <string>

namespace quorva::lobby {

// Why the road stopped, for the failure screen to show once: `reason` in
// place of its sentence (a screen that could not be made), `detail` as the
// line under it; empty when nothing failed.
struct ScreenFailure {
    std::string reason;
    std::string detail;
};

}  // namespace quorva::lobby
