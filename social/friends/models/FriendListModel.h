#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/crosscontext/IFriendListModel.h"
#include "common/models/IMainUserModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "social/friends/models/ICurrentFriendModel.h"

namespace quorva::social {

// The player's relationships in the order they were added; a pair may be
// listed more than once and every look-up takes the first match. Its events
// go out on the friends context's dispatcher after the change.
class FriendListModel : public common::IFriendListModel {
  public:
    // "FRIEND_LIST_UPDATE" in its three data forms.
    static constexpr ioc::Key<> UPDATE{"FRIEND_LIST_UPDATE"};
    static constexpr ioc::Key<common::FriendEntry> UPDATE_ENTRY{"FRIEND_LIST_UPDATE"};
    static constexpr ioc::Key<std::string> UPDATE_KEY{"FRIEND_LIST_UPDATE"};
    static constexpr ioc::Key<common::FriendEntry> UPDATE_LAST_MESSAGE{"UPDATE_LAST_MESSAGE"};
    static constexpr ioc::Key<common::FriendEntry> UPDATE_FRIEND_ITEM{"UPDATE_FRIEND_ITEM"};

    void inject(ioc::Injector& injector) {
        Dispatcher = injector.get<ioc::EventDispatcher>();
        MainUserModel = injector.tryGet<common::IMainUserModel>();
        CurrentFriendModel = injector.tryGet<ICurrentFriendModel>();
    }

    const std::vector<common::FriendEntry>& Friends() const override { return friends_; }
    void Friends(std::vector<common::FriendEntry> friends) override {
        friends_ = std::move(friends);
    }
    common::FriendEntry GetFriend(const std::string& sender_guid,
                                  const std::string& recipient_guid) const override;
    common::FriendEntry GetFriend_2(const std::string& userKey) const override;
    void AddFriends(const std::vector<protocol::FriendItem>& data) override;
    void AddFriend(const protocol::FriendItem& data) override;
    void RemoveFriend(const protocol::FriendItem& friendItem) override;
    void UpdateFriend(const protocol::FriendItem& friendItem) override;
    void UpdateFrienData(const protocol::FriendItem& friendItem) override;
    bool IsFriend(const std::string& sender_guid, const std::string& recipient_guid) const override;
    bool IsAcceptedFriend(const std::string& sender_guid,
                          const std::string& recipient_guid) const override;
    bool IsBlockedByMe(const std::string& otherUserKey) const override;
    void RemoveAcceptedFriend(const std::string& sender_guid,
                              const std::string& recipient_guid) override;
    void RemovePendingFriend(const std::string& sender_guid,
                             const std::string& recipient_guid) override;
    void RemoveAllPendingFriend() override;
    void UpdateLastMessage(const protocol::ChatItem& chatItem) override;
    void Clear() override;

    // Removes the entries sent by sender_guid to recipient_guid (this
    // direction only), then tells the other user's key.
    void RemoveFriend(const std::string& sender_guid, const std::string& recipient_guid);
    std::string GetOtherUserKey(const protocol::ChatItem& chatItem) const;

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;
    std::shared_ptr<common::IMainUserModel> MainUserModel;
    std::shared_ptr<ICurrentFriendModel> CurrentFriendModel;
    // What an entry without a time reads as its last update; the system clock when empty.
    common::FriendItemSuper::Clock Now;

  private:
    std::string myKey() const;
    common::FriendEntry make(const protocol::FriendItem& item, bool isNew) const;
    void removeWithStatus(const std::string& sender_guid, const std::string& recipient_guid,
                          protocol::FriendStatusCode status);

    std::vector<common::FriendEntry> friends_;
};

}  // namespace quorva::social
