#pragma once

#include <cstdint>

namespace quorva::games::dice {

// The table's DiceStateCode.
class IDiceStateModel {
  public:
    virtual ~IDiceStateModel() = default;

    virtual std::int32_t GameState() const = 0;
    // Stores, then dispatches "state_change" with the code, also when unchanged.
    virtual void GameState(std::int32_t value) = 0;
};

}  // namespace quorva::games::dice
