#pragma once

#include <memory>
#include <vector>

#include "games/slots/models/SlotModelBase.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

using BonusCard = std::shared_ptr<protocol::slots::BonusCardItem>;

// The cards of the pick-a-card bonus, merged by position; never removed.
class ISlotBonusCardModel {
  public:
    virtual ~ISlotBonusCardModel() = default;
    virtual const std::vector<BonusCard>& GetBonusCardList() const = 0;
    // Each received card overwrites the held card of the same Index or is
    // appended; then one "slot_bonus_choose_update", also for no cards.
    virtual void UpdateList(const std::vector<protocol::slots::BonusCardItem>& cards) = 0;
    virtual BonusCard FindNewest() const = 0;
    virtual std::vector<BonusCard> FindMatch() const = 0;
    virtual BonusCard FindByIndex(int index) const = 0;
    // Clears every card's value, open flag and sprite. No event.
    virtual void Reset() = 0;
    virtual void Print() const = 0;
};

class SlotBonusCardModel : public ISlotBonusCardModel, public SlotModelBase {
  public:
    static constexpr std::string_view UPDATE = "slot_bonus_choose_update";

    const std::vector<BonusCard>& GetBonusCardList() const override { return cards_; }
    void UpdateList(const std::vector<protocol::slots::BonusCardItem>& cards) override;
    BonusCard FindNewest() const override;
    std::vector<BonusCard> FindMatch() const override;
    BonusCard FindByIndex(int index) const override;
    void Reset() override;
    void Print() const override;

  private:
    std::vector<BonusCard> cards_;
};

}  // namespace quorva::games::slots
