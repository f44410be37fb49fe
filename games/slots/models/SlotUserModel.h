#pragma once

#include <cstdint>
#include <memory>

#include "games/slots/models/SlotModelBase.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

// The player in the slot room; its credit is the balance the screens show.
class ISlotUserModel {
  public:
    virtual ~ISlotUserModel() = default;
    virtual std::shared_ptr<protocol::slots::SlotUserItem> SlotUserItem() const = 0;
    virtual void SlotUserItem(std::shared_ptr<protocol::slots::SlotUserItem> item) = 0;
    // Copies credit, name and key (not gameCredit), then dispatches
    // "slot_user_update" with the held item.
    virtual void UpdateItem(const protocol::slots::SlotUserItem& item) = 0;
    // Sets the credit, then dispatches "user_update_credit" with the held item.
    virtual void UpdateCredit(std::int64_t credit) = 0;
};

class SlotUserModel : public ISlotUserModel, public SlotModelBase {
  public:
    static constexpr std::string_view UPDATE = "slot_user_update";
    static constexpr std::string_view UPDATE_CREDIT = "user_update_credit";

    std::shared_ptr<protocol::slots::SlotUserItem> SlotUserItem() const override { return item_; }
    void SlotUserItem(std::shared_ptr<protocol::slots::SlotUserItem> item) override {
        item_ = item ? std::move(item) : std::make_shared<protocol::slots::SlotUserItem>();
    }
    void UpdateItem(const protocol::slots::SlotUserItem& item) override {
        item_->Credit = item.Credit;
        item_->UserName = item.UserName;
        item_->UserKey = item.UserKey;
        announce(UPDATE, item_);
    }
    void UpdateCredit(std::int64_t credit) override {
        item_->Credit = credit;
        announce(UPDATE_CREDIT, item_);
    }

  private:
    std::shared_ptr<protocol::slots::SlotUserItem> item_ =
        std::make_shared<protocol::slots::SlotUserItem>();
};

}  // namespace quorva::games::slots
