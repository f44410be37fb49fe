/*
 * Asks the server for the friend list and turns the reply into list content and notifications.
 * Execute tests for a response first, then for a server event, and otherwise treats the call as a
 * local wish to load the list. The local branch puts up the waiting overlay and the response
 * branch takes it down on every outcome, so the two dispatches belong together. Only a readable
 * list reaches apply, which fills the list model before it raises any notification.
 */
#include "social/friends/handlers/FriendListHandler.h"

#include <algorithm>
#include <string>

#include "common/context/EventNames.h"
#include "common/crosscontext/FriendItemSuper.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"
#include "social/friends/handlers/FriendRequest.h"
#include "social/friends/models/FriendNotificationModel.h"

namespace quorva::social {
namespace {

using S = protocol::FriendStatusCode;

// "12 friends, 1 received, 1 sent, 1 blocked, 0 blocked by others, 1 denied"
std::string countsByKind(const std::vector<common::FriendEntry>& entries) {
    // Each test is counted separately, so an entry that matches none of them appears in no number.
    int friends = 0, received = 0, sent = 0, blocked = 0, blockedByOther = 0, denied = 0;
    for (const auto& e : entries) {
        friends += e->IsFriend() ? 1 : 0;
        received += e->IsWaitingForMeToAccept() ? 1 : 0;
        sent += e->IsWaitingForOtherToAccept() ? 1 : 0;
        blocked += e->IsBlockedByMe() ? 1 : 0;
        blockedByOther += e->IsBlockedByOther() ? 1 : 0;
        denied += e->IsDenied() ? 1 : 0;
    }
    return std::to_string(friends) + " friends, " + std::to_string(received) + " received, " +
           std::to_string(sent) + " sent, " + std::to_string(blocked) + " blocked, " +
           std::to_string(blockedByOther) + " blocked by others, " + std::to_string(denied) +
           " denied";
}

}  // namespace

void FriendListHandler::apply(const std::vector<protocol::FriendItem>& list,
                              const std::string& me) {
    // AddFriends also serves PrivateChatHandler, which adds to the list it finds, so the old
    // entries are cleared here to let the reply replace them.
    FriendListModel->Clear();
    FriendListModel->AddFriends(list);
    log::info("FriendListHandler:: list held: " + countsByKind(FriendListModel->Friends()));
    // Pending covers both directions, sent and received; unread counts are looked at only when the
    // list has neither.
    const bool anyPending =
        std::any_of(list.begin(), list.end(), [](const auto& i) { return i.Status == S::PENDING; });
    if (!anyPending) {
        const bool unread = std::any_of(list.begin(), list.end(),
                                        [](const auto& i) { return i.NewMessageCount != 0; });
        if (unread) {
            dispatcher().dispatch(FriendNotificationModel::NEW_BUTTON_NOTI_EVENT);
        }
        return;
    }
    for (const auto& item : list) {
        // Only received requests are announced: with me = "u1", a pending item from "u2" adds a
        // notification, while one that "u1" sent adds none.
        if (item.Status == S::PENDING && common::FriendItemSuper::keyOf(item.Sender) != me) {
            NotificationModel->AddNoti(item, NotiState::Pending);
        }
    }
}

void FriendListHandler::Execute() {
    const auto waiting = std::string(common::GameViewModel::WaitingPrefab);
    if (const auto* reply = response()) {
        log::info("FriendListHandler response ReturnCode:: " + std::to_string(reply->ReturnCode()));
        // Without a signed-in user this key is empty; readFriends then skips every entry, and
        // apply gets an empty list.
        const std::string me = FriendRequest::myKey(MainUserModel);
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                                  FriendRequest::red(FriendRequest::debugText(*reply)));
        } else if (const auto list = FriendRequest::readFriends(*reply, me, "FriendListHandler")) {
            apply(*list, me);
        } else {
            dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                                  FriendRequest::red(FriendRequest::UNREADABLE));
        }
        dispatcher().dispatch(common::PrefabEvent::REMOVE, waiting);
        if (!SM->States().isInState(FriendStates::ready)) {
            SM->StateFire(FriendTrigger::state_ready);
        }
        return;
    }
    // A server event must not fall through to the code below, which would send a request.
    if (serverEvent() != nullptr) {
        return;
    }
    dispatcher().dispatch(common::PrefabEvent::ADD, waiting);
    log::info("FriendListHandler:: request");
    send(FriendRequest::start(protocol::ClientOperationCode::FriendList).build());
}

}  // namespace quorva::social
