/*
 * Holds the bonus module's state: the setting, the prizes and the last spin result. Only replacing
 * the whole list through ADD raises BONUS_LIST_UPDATE; the other setters change state silently.
 */
#pragma once

#include <memory>

#include "economy/bonus/IBonusModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::economy {

class BonusModel : public IBonusModel {
  public:
    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    const std::optional<protocol::BonusSettingItem>& SettingItem() const override {
        return setting_;
    }
    void SettingItem(std::optional<protocol::BonusSettingItem> item) override {
        setting_ = std::move(item);
    }
    // Hands out the live list, so edits made through it skip the duplicate check and the update
    // event.
    std::vector<protocol::BonusPrizeItem>& PrizeList() override { return prizes_; }
    const std::optional<protocol::BonusSpinItem>& BonusSpinItem() const override { return spin_; }
    void BonusSpinItem(std::optional<protocol::BonusSpinItem> item) override {
        spin_ = std::move(item);
    }
    void ADD(const protocol::BonusPrizeItem& bonusItem) override;
    void ADD(const std::vector<protocol::BonusPrizeItem>& bonusItemList) override;
    void REMOVE(const protocol::BonusPrizeItem&) override {}
    // The pointer goes into the prize vector and is valid only until the list next changes.
    const protocol::BonusPrizeItem* BonusPrizeItem(std::string_view key) const override;
    int GetWinIndex() const override;
    // Empties the prizes alone; the setting and the spin result stay.
    void CLEAR() override { prizes_.clear(); }

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    std::optional<protocol::BonusSettingItem> setting_;
    std::vector<protocol::BonusPrizeItem> prizes_;
    std::optional<protocol::BonusSpinItem> spin_;
};

}  // namespace quorva::economy
