#pragma once

#include <optional>
#include <string>

#include "protocol/shared/UserItem.h"

namespace quorva::social {

// The subject of the friends confirm dialog: the other user and a ConfirmType text.
class IFriendConfirmModel {
  public:
    virtual ~IFriendConfirmModel() = default;

    virtual const std::optional<protocol::UserItem>& UserItem() const = 0;
    virtual void UserItem(std::optional<protocol::UserItem> user) = 0;
    virtual const std::string& ConfirmType() const = 0;
    virtual void ConfirmType(std::string type) = 0;
};

}  // namespace quorva::social
