/*
 * Changes the held bank item in place and dispatches it after each accepted update. UpdateItem and
 * UpdateCredit check their input before touching the item, so a refused value leaves no half-made
 * change and sends no event. The item exists from construction on and is never reset here, which
 * is why it is dereferenced without a check.
 */
#include "economy/bank/BankModel.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::economy {

void BankModel::announce() {
    if (dispatcher) {
        dispatcher->dispatch(BANK_UPDATE, *bankItem_);
    }
}

void BankModel::UpdateItem(const std::optional<protocol::BankItem>& bankItem) {
    if (!bankItem) {
        return;
    }
    std::string why;
    if (!protocol::readable(*bankItem, &why)) {
        log::error("BankModel:: refused a bank: " + why);
        return;
    }
    // Copied field by field so that the fields not listed, such as UserKey, survive. A field newly
    // added to BankItem needs its own line here to be taken over.
    auto& held = *bankItem_;
    held.Guid = bankItem->Guid;
    held.UserName = bankItem->UserName;
    held.Coin = bankItem->Coin;
    held.GameCoin = bankItem->GameCoin;
    held.Gem = bankItem->Gem;
    held.XP = bankItem->XP;
    held.Level = bankItem->Level;
    held.BonusAt = bankItem->BonusAt;
    held.Achievement = bankItem->Achievement;
    announce();
}

void BankModel::UpdateCredit(std::int64_t credit) {
    // Zero is a valid balance; -1 is logged and dropped.
    if (credit < 0) {
        log::error("BankModel:: refused coins below zero: " + std::to_string(credit));
        return;
    }
    bankItem_->Coin = credit;
    announce();
}

// Sends no event, so listeners are not told that the item was emptied.
void BankModel::CLEAR() {
    auto& held = *bankItem_;
    held.UserKey = std::string();
    held.UserName = std::string();
    held.Guid = std::string();
    held.Gem = 0;
    held.Coin = 0;
}

}  // namespace quorva::economy
