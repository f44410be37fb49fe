#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/shared/BankItem.h"

namespace quorva::economy {

// The wheel's prizes, setting and last spin. The prize list is one object for
// the model's whole life: refills change it in place.
class IBonusModel {
  public:
    static constexpr std::string_view BONUS_ADD = "bonus_add";
    static constexpr std::string_view BONUS_REMOVE = "bonus_remove";
    static constexpr std::string_view BONUS_UPDATE = "bonus_update";
    static constexpr std::string_view BONUS_LIST_UPDATE = "bonus_list_update";

    virtual ~IBonusModel() = default;

    virtual const std::optional<protocol::BonusSettingItem>& SettingItem() const = 0;
    virtual void SettingItem(std::optional<protocol::BonusSettingItem> item) = 0;
    virtual std::vector<protocol::BonusPrizeItem>& PrizeList() = 0;
    virtual const std::optional<protocol::BonusSpinItem>& BonusSpinItem() const = 0;
    virtual void BonusSpinItem(std::optional<protocol::BonusSpinItem> item) = 0;
    // Adds the prize unless one of the same key is there.
    virtual void ADD(const protocol::BonusPrizeItem& bonusItem) = 0;
    // Refills the list (the first of equal keys wins) and raises "bonus_list_update".
    virtual void ADD(const std::vector<protocol::BonusPrizeItem>& bonusItemList) = 0;
    virtual void REMOVE(const protocol::BonusPrizeItem& bonusItem) = 0;
    virtual const protocol::BonusPrizeItem* BonusPrizeItem(std::string_view key) const = 0;
    // The won prize's index; -1 when no spin or no prize matches.
    virtual int GetWinIndex() const = 0;
    virtual void CLEAR() = 0;
};

}  // namespace quorva::economy
