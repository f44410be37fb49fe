#pragma once

#include "common/crosscontext/FriendItemSuper.h"

namespace quorva::social {

// The relationship whose detail card, control bar or chat is open.
class ICurrentFriendModel {
  public:
    virtual ~ICurrentFriendModel() = default;

    virtual const common::FriendEntry& FriendItem() const = 0;
    virtual void FriendItem(common::FriendEntry entry) = 0;
};

}  // namespace quorva::social
