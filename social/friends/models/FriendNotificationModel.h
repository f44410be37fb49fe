/*
 * Declares the notification queue, the shown flag that steers it and the event keys sent to the
 * button and tabs. The owner calls inject first, since adding a notification uses the dispatcher
 * without a null check, and then keeps the flag in step with the window.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/models/IMainUserModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "social/friends/models/IFriendNotificationModel.h"

namespace quorva::social {

// Notifications keyed by the other user of a relationship. While the friends
// window is shown nothing is recorded and only the tab badges are told;
// otherwise each notification is queued and the friends button is told.
class FriendNotificationModel : public IFriendNotificationModel {
  public:
    static constexpr ioc::Key<> NEW_BUTTON_NOTI_EVENT{"NEW_BUTTON_NOTI_EVENT"};
    static constexpr ioc::Key<> CANCEL_BUTTON_NOTI_EVENT{"CANCEL_BUTTON_NOTI_EVENT"};
    static constexpr ioc::Key<> TAB_FRIEND_NOTI_EVENT{"TAB_FRIEND_NOTI_EVENT"};
    static constexpr ioc::Key<> TAB_PENDING_NOTI_EVENT{"TAB_PENDING_NOTI_EVENT"};
    static constexpr ioc::Key<> TAB_BLOCK_NOTI_EVENT{"TAB_BLOCK_NOTI_EVENT"};
    static constexpr ioc::Key<> BUTTON_NOTI_EVENT{"BUTTON_NOTI_EVENT"};

    void inject(ioc::Injector& injector) {
        Dispatcher = injector.get<ioc::EventDispatcher>();
        // May stay null; isMe then answers false for every key, so keyOf falls back to the sender.
        MainUserModel = injector.tryGet<common::IMainUserModel>();
    }

    // Hands out the live queue, so edits made through the reference send no event.
    std::vector<FriendItemNoti>& NotiFriends() override { return notiFriends_; }
    void NotiFriends(std::vector<FriendItemNoti> items) override {
        notiFriends_ = std::move(items);
    }
    void AddNoti(const protocol::FriendItem& data, NotiState state) override;
    void AddChatNoti(const protocol::ChatItem& data) override;
    void RemoveNoti(const protocol::FriendItem& data, NotiState state) override;
    // Sends no cancel event, unlike a RemoveNoti that leaves the queue empty.
    void RemoveAllNoti() override { notiFriends_.clear(); }
    bool isShowFriendView() const override { return shown_; }
    // Affects later notifications only; items already queued stay until they are removed.
    void isShowFriendView(bool shown) override { shown_ = shown; }

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;
    std::shared_ptr<common::IMainUserModel> MainUserModel;

  private:
    // The recipient's key when the player is the sender, otherwise the sender's key.
    std::string keyOf(const protocol::FriendItem& data) const;
    bool isMe(const std::string& key) const { return MainUserModel && MainUserModel->IsMe(key); }

    std::vector<FriendItemNoti> notiFriends_;
    bool shown_ = false;
};

}  // namespace quorva::social
