#pragma once

#include <string>

namespace quorva::lobby {

// Why a state's screen could not be made, for the failure screen to show
// once; empty when nothing failed.
struct ScreenFailure {
    std::string reason;
};

}  // namespace quorva::lobby
