#pragma once

#include <string>

namespace quorva::common {

// The friends module's friend list, bound across contexts while that module
// is loaded.
class IFriendListModel {
  public:
    virtual ~IFriendListModel() = default;

    // True when the player has blocked that user.
    virtual bool IsBlockedByMe(const std::string& otherUserKey) const = 0;
};

}  // namespace quorva::common
