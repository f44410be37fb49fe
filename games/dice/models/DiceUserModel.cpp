/*
 * Writes account values into the one held record and announces each change with UPDATE.
 */
#include "games/dice/models/DiceUserModel.h"

namespace quorva::games::dice {

void DiceUserModel::announce(std::string_view name) {
    if (dispatcher) {
        dispatcher->dispatch(name);
    }
}

void DiceUserModel::DiceUserItem(const protocol::dice::DiceUserItem& item) {
    // Fields are copied one by one into the existing record, so pointers handed out earlier stay
    // current. A new account field needs a line here too.
    auto& held = *_diceUserItem;
    held.UserKey = item.UserKey;
    held.UserName = item.UserName;
    held.Credit = item.Credit;
    held.BetCredit = item.BetCredit;
    held.HoldCredit = item.HoldCredit;
    held.MoveCredit = item.MoveCredit;
    held.LimitCount = item.LimitCount;
    held.IsContestant = item.IsContestant;
    announce(UPDATE);
}

void DiceUserModel::UpdateCredit(std::int64_t credit) {
    _diceUserItem->Credit = credit;
    announce(UPDATE);
}

void DiceUserModel::Resets() {
    // UserKey, UserName and Credit are kept; the totals, count and contestant flag are cleared.
    auto& held = *_diceUserItem;
    held.BetCredit = 0;
    held.HoldCredit = 0;
    held.MoveCredit = 0;
    held.LimitCount = 0;
    held.IsContestant = false;
    announce(UPDATE);
}

}  // namespace quorva::games::dice
