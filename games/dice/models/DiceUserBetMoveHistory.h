/*
 * Keeps bets and moves as shared records in two lists without limiting their length; RemoveAll is
 * what empties them. The getters return the live lists, so adding or clearing can invalidate
 * iterators taken earlier.
 */
#pragma once

#include "games/dice/models/IDiceBetMoveHistoryModel.h"

namespace quorva::games::dice {

// Both lists start empty; a missing record is not added (logged).
class DiceUserBetMoveHistory : public IDiceBetMoveHistoryModel {
  public:
    const std::vector<std::shared_ptr<MoveItem>>& MoveList() const override { return _moveHistory; }
    const std::vector<std::shared_ptr<BetItem>>& BetList() const override { return _betHistory; }
    void AddBet(std::shared_ptr<BetItem> item) override;
    void AddMove(std::shared_ptr<MoveItem> item) override;
    void RemoveAll() override {
        _moveHistory.clear();
        _betHistory.clear();
    }

  private:
    std::vector<std::shared_ptr<BetItem>> _betHistory;
    std::vector<std::shared_ptr<MoveItem>> _moveHistory;
};

}  // namespace quorva::games::dice
