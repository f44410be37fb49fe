/*
 * Holds one free-spin bonus item and announces each replacement. Update assigns into the object
 * that BonusItem hands out, so a holder of that pointer sees the new values without asking again.
 */
#pragma once

#include <memory>

#include "games/slots/models/SlotModelBase.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

// The free-spin bonus.
class ISlotBonusModel {
  public:
    virtual ~ISlotBonusModel() = default;
    // Copies all nine fields, then dispatches "slot_bonus_update" with the
    // held item.
    virtual void Update(const protocol::slots::BonusItem& item) = 0;
    virtual std::shared_ptr<protocol::slots::BonusItem> BonusItem() const = 0;
};

class SlotBonusModel : public ISlotBonusModel, public SlotModelBase {
  public:
    static constexpr std::string_view UPDATE = "slot_bonus_update";

    void Update(const protocol::slots::BonusItem& item) override {
        *item_ = item;
        announce(UPDATE, item_);
    }
    std::shared_ptr<protocol::slots::BonusItem> BonusItem() const override { return item_; }

  private:
    // Created with the model, because Update writes through the pointer without a null check;
    // until then readers get a default item.
    std::shared_ptr<protocol::slots::BonusItem> item_ =
        std::make_shared<protocol::slots::BonusItem>();
};

}  // namespace quorva::games::slots
