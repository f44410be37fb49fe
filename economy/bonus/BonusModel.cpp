/*
 * Keeps the prize list free of duplicate keys and finds the winning prize's place in it. Lookups
 * are linear and follow list order, which is also what the win index counts.
 */
#include "economy/bonus/BonusModel.h"

#include <algorithm>

namespace quorva::economy {
namespace {

const std::string& keyOf(const protocol::BonusPrizeItem& prize) {
    static const std::string none;
    return prize.Key ? *prize.Key : none;
}

}  // namespace

// The first prize with a key wins and later ones are dropped. Prizes without a key count as having
// an empty one, so at most one is kept.
void BonusModel::ADD(const protocol::BonusPrizeItem& bonusItem) {
    if (BonusPrizeItem(keyOf(bonusItem)) == nullptr) {
        prizes_.push_back(bonusItem);
    }
}

void BonusModel::ADD(const std::vector<protocol::BonusPrizeItem>& bonusItemList) {
    // A copy first: the given list may be this one.
    const std::vector<protocol::BonusPrizeItem> given = bonusItemList;
    CLEAR();
    for (const auto& prize : given) {
        ADD(prize);
    }
    if (dispatcher) {
        dispatcher->dispatch(BONUS_LIST_UPDATE);
    }
}

const protocol::BonusPrizeItem* BonusModel::BonusPrizeItem(std::string_view key) const {
    const auto it = std::find_if(prizes_.begin(), prizes_.end(),
                                 [&](const auto& prize) { return keyOf(prize) == key; });
    return it == prizes_.end() ? nullptr : &*it;
}

// Gives -1 when there is no spin, no win key or no matching prize.
int BonusModel::GetWinIndex() const {
    if (!spin_ || !spin_->WinKey) {
        return -1;
    }
    const auto it = std::find_if(prizes_.begin(), prizes_.end(),
                                 [&](const auto& prize) { return keyOf(prize) == *spin_->WinKey; });
    return it == prizes_.end() ? -1 : static_cast<int>(it - prizes_.begin());
}

}  // namespace quorva::economy
