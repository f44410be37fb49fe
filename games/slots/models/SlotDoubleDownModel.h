/*
 * Holds the state of the dice gamble in a single shared item. Update overwrites that item in place
 * before it announces the change, so pointers from DoubleDownItem stay current.
 */
#pragma once

#include <memory>

#include "games/slots/models/SlotModelBase.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

// The dice gamble after the bonus.
class ISlotDoubleDownModel {
  public:
    virtual ~ISlotDoubleDownModel() = default;
    // Copies the six fields, then dispatches "slot_double_down_update".
    virtual void Update(const protocol::slots::DoubleDownItem& item) = 0;
    virtual std::shared_ptr<protocol::slots::DoubleDownItem> DoubleDownItem() const = 0;
};

class SlotDoubleDownModel : public ISlotDoubleDownModel, public SlotModelBase {
  public:
    static constexpr std::string_view UPDATE = "slot_double_down_update";

    void Update(const protocol::slots::DoubleDownItem& item) override {
        *item_ = item;
        // The event carries no data, so a listener reads the new state through DoubleDownItem.
        announce(UPDATE);
    }
    std::shared_ptr<protocol::slots::DoubleDownItem> DoubleDownItem() const override {
        return item_;
    }

  private:
    // Exists from construction, so neither Update nor a reader meets a null item.
    std::shared_ptr<protocol::slots::DoubleDownItem> item_ =
        std::make_shared<protocol::slots::DoubleDownItem>();
};

}  // namespace quorva::games::slots
