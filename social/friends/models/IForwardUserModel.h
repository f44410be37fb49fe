#pragma once

#include <optional>

#include "protocol/shared/UserItem.h"

namespace quorva::social {

// A user another module asked the friends module to show.
class IForwardUserModel {
  public:
    virtual ~IForwardUserModel() = default;

    virtual const std::optional<protocol::UserItem>& UserItem() const = 0;
    virtual void UserItem(std::optional<protocol::UserItem> user) = 0;
};

}  // namespace quorva::social
