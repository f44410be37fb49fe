#pragma once

#include <memory>
#include <vector>

#include "games/dice/models/DiceRecords.h"

namespace quorva::games::dice {

// The player's own bets and moves of the current game. Dispatches nothing.
class IDiceBetMoveHistoryModel {
  public:
    virtual ~IDiceBetMoveHistoryModel() = default;

    virtual const std::vector<std::shared_ptr<MoveItem>>& MoveList() const = 0;
    virtual const std::vector<std::shared_ptr<BetItem>>& BetList() const = 0;
    virtual void AddBet(std::shared_ptr<BetItem> item) = 0;
    virtual void AddMove(std::shared_ptr<MoveItem> item) = 0;
    // Empties the moves, then the bets.
    virtual void RemoveAll() = 0;
};

}  // namespace quorva::games::dice
