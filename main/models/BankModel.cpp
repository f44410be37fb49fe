/*
 * Keeps one bank item that is created by the first update and changed in place afterwards; both
 * kinds of update end by announcing it.
 */
#include "main/models/BankModel.h"

namespace quorva::main {

// Needs a held item, so callers fill bankItem_ first.
void BankModel::announce() {
    if (dispatcher) {
        dispatcher->dispatch(BANK_UPDATE, *bankItem_);
    }
}

void BankModel::UpdateItem(const std::optional<protocol::BankItem>& bankItem) {
    if (!bankItem) {
        return;
    }
    auto& held = bankItem_ ? *bankItem_ : bankItem_.emplace();
    held.UserName = bankItem->UserName;
    held.Coin = bankItem->Coin;
    held.GameCoin = bankItem->GameCoin;
    held.Gem = bankItem->Gem;
    held.Achievement = bankItem->Achievement;
    held.XP = bankItem->XP;
    held.Level = bankItem->Level;
    held.Guid = bankItem->Guid;
    held.BonusAt = bankItem->BonusAt;
    announce();
}

// Changes the coins alone: a credit of 500 on an empty model makes an item with Coin 500 and
// defaults elsewhere.
void BankModel::UpdateCredit(std::int64_t credit) {
    auto& held = bankItem_ ? *bankItem_ : bankItem_.emplace();
    held.Coin = credit;
    announce();
}

// Keeps the item itself and announces nothing.
void BankModel::CLEAR() {
    if (!bankItem_) {
        return;
    }
    bankItem_->UserName.reset();
    bankItem_->UserKey.reset();
    bankItem_->Gem = 0;
    bankItem_->Coin = 0;
}

}  // namespace quorva::main
