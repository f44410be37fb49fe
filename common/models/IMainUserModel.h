#pragma once

#include <memory>
#include <string>

#include "protocol/shared/BankItem.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

using UserItemPtr = std::shared_ptr<protocol::UserItem>;

// The signed-in user, shared by every context.
class IMainUserModel {
  public:
    virtual ~IMainUserModel() = default;

    virtual UserItemPtr UserItem() const = 0;
    // Stores the item (none allowed) and dispatches "main_user_update" with it.
    virtual void UserItem(UserItemPtr item) = 0;
    // Whether the signed-in user's key is exactly key; false without a user.
    virtual bool IsMe(const std::string& key) const = 0;
    virtual void UpdateGift(const protocol::PlayGiftItem& gift) = 0;
    virtual void UpdateBank(const protocol::BankItem& bank) = 0;
};

}  // namespace quorva::common
