#pragma once

#include <string>

namespace quorva::games::slots {

// The machine the last status request named (empty: the player's own), so
// that a failed reply knows whether the own machine can still be asked for.
struct SlotStatusRoad {
    std::string MachineId;
};

}  // namespace quorva::games::slots
