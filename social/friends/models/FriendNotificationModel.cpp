/*
 * Turns relationship changes and chat lines into badge events, choosing by whether the friends
 * window is shown. Relationship notifications arriving while it is hidden are also queued under
 * the other user's key, which RemoveNoti later uses to find them.
 */
#include "social/friends/models/FriendNotificationModel.h"

#include <algorithm>

#include "common/crosscontext/FriendItemSuper.h"

namespace quorva::social {

std::string FriendNotificationModel::keyOf(const protocol::FriendItem& data) const {
    const std::string sender = common::FriendItemSuper::keyOf(data.Sender);
    return isMe(sender) ? common::FriendItemSuper::keyOf(data.Recipient) : sender;
}

// The queue is not checked for duplicates, so two calls for one user leave two items.
void FriendNotificationModel::AddNoti(const protocol::FriendItem& data, NotiState state) {
    if (shown_) {
        switch (state) {
            case NotiState::Friend:
                Dispatcher->dispatch(TAB_FRIEND_NOTI_EVENT);
                break;
            case NotiState::Pending:
                Dispatcher->dispatch(TAB_PENDING_NOTI_EVENT);
                break;
            case NotiState::Block:
                Dispatcher->dispatch(TAB_BLOCK_NOTI_EVENT);
                break;
        }
        return;
    }
    notiFriends_.emplace_back(keyOf(data), state);
    Dispatcher->dispatch(NEW_BUTTON_NOTI_EVENT);
}

// Chat lines are never queued, so RemoveNoti has nothing to undo for them.
void FriendNotificationModel::AddChatNoti(const protocol::ChatItem& data) {
    if (isMe(data.FromUserKey.value_or(std::string()))) {
        return;
    }
    Dispatcher->dispatch(shown_ ? TAB_FRIEND_NOTI_EVENT : NEW_BUTTON_NOTI_EVENT);
}

// The state is ignored: all queued kinds for that user go together. The cancel event is sent
// whenever the queue ends up empty, even if it was empty before.
void FriendNotificationModel::RemoveNoti(const protocol::FriendItem& data, NotiState) {
    const std::string key = keyOf(data);
    std::erase_if(notiFriends_, [&](const FriendItemNoti& n) { return n.UserKey == key; });
    if (notiFriends_.empty()) {
        Dispatcher->dispatch(CANCEL_BUTTON_NOTI_EVENT);
    }
}

}  // namespace quorva::social
