/*
 * Holds the current jackpot pools in one shared item. Update copies the received values over it
 * and then announces the change, so readers may keep the pointer from ProgressiveItem and see
 * later pools through it.
 */
#pragma once

#include <memory>

#include "games/slots/models/SlotModelBase.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

// The five jackpot pools.
class ISlotProgressiveModel {
  public:
    virtual ~ISlotProgressiveModel() = default;
    // Copies the five pools, then dispatches "slot_progressive_update".
    virtual void Update(const protocol::slots::ProgressiveItem& item) = 0;
    virtual std::shared_ptr<protocol::slots::ProgressiveItem> ProgressiveItem() const = 0;
};

class SlotProgressiveModel : public ISlotProgressiveModel, public SlotModelBase {
  public:
    static constexpr std::string_view UPDATE = "slot_progressive_update";

    void Update(const protocol::slots::ProgressiveItem& item) override {
        *item_ = item;
        // Comes after the copy and carries no payload: listeners read the pools from the model.
        announce(UPDATE);
    }
    std::shared_ptr<protocol::slots::ProgressiveItem> ProgressiveItem() const override {
        return item_;
    }

  private:
    // Made together with the model, so a read before the first Update gives a default item, not
    // null.
    std::shared_ptr<protocol::slots::ProgressiveItem> item_ =
        std::make_shared<protocol::slots::ProgressiveItem>();
};

}  // namespace quorva::games::slots
