/*
 * Copies the pending question into the dialog and, on OK, turns its kind into a call on the friend
 * state machine by way of a table. OnOk works in a fixed order: the dialog closes, search mode
 * ends, then the operation starts. A kind that matches no row still closes the dialog and ends
 * search mode, but starts nothing.
 */
#include "social/friends/views/MobileFriendConfirmMediator.h"

#include <string>
#include <string_view>

#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "social/friends/ConfirmType.h"
#include "social/friends/models/FriendViewModel.h"
#include "social/friends/views/FriendViewEvent.h"

namespace quorva::social {
namespace {

using Operation = void (IFriendStateMachine::*)(const std::string&);

struct KindRow {
    std::string_view kind;
    Operation operation;  // on the user's key; none: deny all
};

// Two kinds share the UnFriend call, so they differ only in the wording shown to the player. The
// null operation marks the one row that works without a user.
const KindRow kKinds[] = {
    {ConfirmType::UnFriend, &IFriendStateMachine::UnFriend},
    {ConfirmType::CancelRequest, &IFriendStateMachine::UnFriend},
    {ConfirmType::Block, &IFriendStateMachine::BlockFriend},
    {ConfirmType::DenyAll, nullptr},
};

}  // namespace

void MobileFriendConfirmMediator::onRegister() {
    auto& v = view();
    // These fields must be filled before Init, which builds the title and question from them once.
    v.PopupType = confirmModel->ConfirmType();
    v.OtherUserItem = confirmModel->UserItem();
    v.soundModel = soundModel;
    v.Init();
    listen(v.viewDispatcher(), MobileFriendConfirmView::CLOSE_CLICK_EVENT, [this] { close(); });
    listen(v.viewDispatcher(), MobileFriendConfirmView::OK_CLICK_EVENT, [this] { OnOk(); });
}

void MobileFriendConfirmMediator::close() {
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(FriendViewModel::FriendConfirmPrefab));
}

void MobileFriendConfirmMediator::OnOk() {
    // The dialog's removal may end this mediator: what follows uses locals.
    const auto model = confirmModel;
    const auto fsm = FSM;
    auto& events = dispatcher();
    close();
    events.dispatch(FriendViewEvent::EXIT_SEARCH_MODE);
    // Taken from the model and not from the view, which may be gone after close(). The copy keeps
    // the text steady through the loop and the log line.
    const std::string kind = model->ConfirmType();
    for (const auto& row : kKinds) {
        if (row.kind != kind) {
            continue;
        }
        // Tested before the user is read, because denying all requests needs no key.
        if (row.operation == nullptr) {
            fsm->StateFire(FriendTrigger::state_deny_all_friend_request);
            return;
        }
        const auto& user = model->UserItem();
        if (!user || !user->UserKey || user->UserKey->empty()) {
            log::warning("MobileFriendConfirmMediator " + kind + " without a user: nothing sent");
            return;
        }
        ((*fsm).*row.operation)(*user->UserKey);
        return;
    }
}

}  // namespace quorva::social
