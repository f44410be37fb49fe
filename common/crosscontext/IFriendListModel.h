#pragma once

#include <string>
#include <vector>

#include "common/crosscontext/FriendItemSuper.h"
#include "protocol/shared/ChatItem.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The friends module's friend list, bound across contexts while that module
// is loaded: one entry per relationship the server reported, looked up by
// pair in either direction (first match in list order).
class IFriendListModel {
  public:
    virtual ~IFriendListModel() = default;

    virtual const std::vector<FriendEntry>& Friends() const = 0;
    virtual void Friends(std::vector<FriendEntry> friends) = 0;
    // None for equal keys.
    virtual FriendEntry GetFriend(const std::string& sender_guid,
                                  const std::string& recipient_guid) const = 0;
    // The first accepted entry naming that user.
    virtual FriendEntry GetFriend_2(const std::string& userKey) const = 0;
    virtual void AddFriends(const std::vector<protocol::FriendItem>& data) = 0;
    virtual void AddFriend(const protocol::FriendItem& data) = 0;
    virtual void RemoveFriend(const protocol::FriendItem& friendItem) = 0;
    virtual void UpdateFriend(const protocol::FriendItem& friendItem) = 0;
    virtual void UpdateFrienData(const protocol::FriendItem& friendItem) = 0;
    virtual bool IsFriend(const std::string& sender_guid,
                          const std::string& recipient_guid) const = 0;
    virtual bool IsAcceptedFriend(const std::string& sender_guid,
                                  const std::string& recipient_guid) const = 0;
    // True when the player has blocked that user.
    virtual bool IsBlockedByMe(const std::string& otherUserKey) const = 0;
    virtual void RemoveAcceptedFriend(const std::string& sender_guid,
                                      const std::string& recipient_guid) = 0;
    virtual void RemovePendingFriend(const std::string& sender_guid,
                                     const std::string& recipient_guid) = 0;
    virtual void RemoveAllPendingFriend() = 0;
    virtual void UpdateLastMessage(const protocol::ChatItem& chatItem) = 0;
    virtual void Clear() = 0;
};

}  // namespace quorva::common
