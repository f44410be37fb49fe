/*
 * Appends bets and moves to separate lists in the order they arrive. Null is turned away with a
 * warning, so readers can use each entry without testing it.
 */
#include "games/dice/models/DiceUserBetMoveHistory.h"

#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceUserBetMoveHistory::AddBet(std::shared_ptr<BetItem> item) {
    if (!item) {
        log::warning("DiceUserBetMoveHistory::AddBet no bet given");
        return;
    }
    _betHistory.push_back(std::move(item));
}

void DiceUserBetMoveHistory::AddMove(std::shared_ptr<MoveItem> item) {
    if (!item) {
        log::warning("DiceUserBetMoveHistory::AddMove no move given");
        return;
    }
    _moveHistory.push_back(std::move(item));
}

}  // namespace quorva::games::dice
