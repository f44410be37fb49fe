/*
 * Decides which friend panels are on screen by sending add and remove requests for prefabs on the
 * shared dispatcher. A state change is looked up in kFlows, which says whether the waiting overlay
 * comes or goes. View events and successful results lead to ShowFriendDetail, ShowFriendChat or
 * plain removals. Both Show methods set the current friend before they request any panel.
 */
#include "social/friends/views/MobileFriendViewControllerMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"
#include "social/friends/FriendEvent.h"
#include "social/friends/models/FriendViewModel.h"
#include "social/friends/statemachine/FriendStateMachine.h"
#include "social/friends/views/FriendViewEvent.h"

namespace quorva::social {
namespace {

using S = FriendStates;
using T = FriendTrigger;
using M = MobileFriendViewControllerMediator;
using O = M::Overlay;
using VM = FriendViewModel;

struct FlowRow {
    S state;
    M::Flow flow;
};

// States that start a request add the waiting overlay; their success states and error remove it. A
// new request state needs rows for both ends, or the overlay would stay up.
const FlowRow kFlows[] = {
    {S::initialize, {}},
    {S::ready, {}},
    {S::get_friend_list, {}},
    {S::search_user, {O::Add}},
    {S::send_friend_request, {O::Add}},
    {S::deny_friend_request, {O::Add}},
    {S::accept_friend_request, {O::Add}},
    {S::block_friend, {O::Add}},
    {S::un_block_friend, {O::Add}},
    {S::un_friend, {O::Add}},
    {S::deny_all_friend_request, {O::Add, false}},
    {S::search_user_success, {O::Remove}},
    {S::deny_friend_request_success, {O::Remove}},
    {S::accept_friend_request_success, {O::Remove}},
    {S::block_friend_success, {O::Remove}},
    {S::un_block_friend_success, {O::Remove}},
    {S::un_friend_success, {O::Remove}},
    {S::error, {O::Remove}},
    {S::deny_all_friend_request_success, {O::Remove, false}},
    {S::send_friend_request_success, {O::Remove, true, true}},
    {S::get_chat_message, {O::None, false}},
    {S::get_chat_message_success, {O::None, false}},
};

// Ties a result's trigger to its handler; the name is used for the log only.
struct SuccessRow {
    T trigger;
    const char* name;
    void (M::*handler)(const protocol::FriendItem&);
};

}  // namespace

M::Flow M::FlowOf(S state) {
    for (const auto& row : kFlows) {
        if (row.state == state) {
            return row.flow;
        }
    }
    // A state without a row leaves the overlay alone.
    return {O::None, false};
}

void M::onRegister() {
    listen(dispatcher(), FriendStateMachine::STATE_CHANGE.key(),
           [this](const ioc::Event& e) { StateChange(e); });
    listen(dispatcher(), FriendViewEvent::SHOW_FRIEND_DETAIL.key(), [this](const ioc::Event& e) {
        log::info("-->MobileFriendViewControllerMediator OnShowFriendDetail::: ");
        if (const auto* entry = e.dataAs<common::FriendEntry>()) {
            ShowFriendDetail(*entry);
        }
    });
    listen(dispatcher(), FriendViewEvent::SHOW_FRIEND_CHAT.key(), [this](const ioc::Event& e) {
        if (const auto* entry = e.dataAs<common::FriendEntry>()) {
            ShowFriendChat(*entry);
        }
    });
    // Opens the chat for the friend already set as current; nothing is removed first.
    listen(dispatcher(), FriendViewEvent::ENTER_CHAT_MODE, [this] {
        add(VM::FriendChatPrefab);
        add(VM::FriendControlBarPrefab);
    });
    // Static because the listeners below keep references to its rows and run long after onRegister
    // has returned; a local array would leave them dangling.
    static const SuccessRow kSuccess[] = {
        {T::state_send_friend_request_success, "OnSendFriendRequestSuccess",
         &M::OnSendFriendRequestSuccess},
        {T::state_accept_friend_request_success, "OnAcceptFriendRequestSuccess",
         &M::OnAcceptFriendRequestSuccess},
        {T::state_block_friend_success, "OnBlockFriendSuccess", &M::OnBlockFriendSuccess},
        {T::state_deny_friend_request_success, "OnDenyFriendSuccess", &M::OnDenyFriendSuccess},
        {T::state_un_block_friend_success, "OnUnBlockFriendSuccess", &M::OnUnBlockFriendSuccess},
        {T::state_un_friend_success, "OnUnFriendSuccess", &M::OnUnFriendSuccess},
    };
    for (const auto& row : kSuccess) {
        listen(dispatcher(), ioc::keyOf(row.trigger), [this, &row](const ioc::Event& e) {
            log::info(std::string("-->MobileFriendViewControllerMediator ") + row.name + "::: ");
            // An event whose data is not a FriendItem is logged and otherwise ignored.
            if (const auto* data = e.dataAs<protocol::FriendItem>()) {
                (this->*row.handler)(*data);
            }
        });
    }
}

void M::StateChange(const ioc::Event& event) {
    // The flow follows the machine's own state at this moment; the state carried by the event is
    // only logged.
    const S state = FSM->States().state();
    const std::string name(fsm::enumName(state));
    const auto* carried = event.dataAs<S>();
    log::info("-->MobileFriendViewControllerMediator stateChange::: " + name + " " +
              (carried != nullptr ? std::string(fsm::enumName(*carried)) : std::string()));
    const Flow flow = FlowOf(state);
    if (flow.logged) {
        log::info("MobileFriendViewControllerMediator stateChange :: " + name);
    }
    if (flow.overlay == O::Add) {
        add(common::GameViewModel::WaitingPrefab);
    } else if (flow.overlay == O::Remove) {
        remove(common::GameViewModel::WaitingPrefab);
    }
    if (flow.detailAfter) {
        add(VM::FriendDetailPrefab);
    }
}

// Closes the search result, the chat and any open detail before asking for the detail again, so
// the panel is requested anew for the new friend.
void M::ShowFriendDetail(const common::FriendEntry& friendItem) {
    CurrentFriendModel->FriendItem(friendItem);
    remove(VM::SearchUserDetailPrefab);
    remove(VM::FriendDetailPrefab);
    // MobileFriendMediator listens for this and calls ChangeSize(false), which puts the right
    // panel's left edge back at 455.
    dispatcher().dispatch(FriendEvent::FRIEND_ZOOM_CHAT_EVENT, false);
    remove(VM::FriendChatPrefab);
    remove(VM::FriendControlBarPrefab);
    add(VM::FriendDetailPrefab);
}

// Removes the chat and its control bar even though both are added again below, so that they are
// requested anew for this friend.
void M::ShowFriendChat(const common::FriendEntry& friendItem) {
    CurrentFriendModel->FriendItem(friendItem);
    for (const auto name : {VM::SearchUserDetailPrefab, VM::FriendDetailPrefab,
                            VM::FriendChatPrefab, VM::FriendControlBarPrefab}) {
        remove(name);
    }
    add(VM::FriendChatPrefab);
    add(VM::FriendControlBarPrefab);
}

void M::add(std::string_view name) {
    // The name is copied into a std::string, the payload type MobileFriendMediator also sends with
    // these events.
    dispatcher().dispatch(common::PrefabEvent::ADD, std::string(name));
}

void M::remove(std::string_view name) {
    dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(name));
}

// Finds the model's entry by its two user keys, so the panels work with the shared entry and not
// with the result's own data.
common::FriendEntry M::entryOf(const protocol::FriendItem& data) const {
    return FriendModel->GetFriend(common::FriendItemSuper::keyOf(data.Sender),
                                  common::FriendItemSuper::keyOf(data.Recipient));
}

// Tells whether a result concerns the friend now open. The other user can be on either side: with
// B open, a request from B to me and one from me to B both match. With no current friend nothing
// matches.
bool M::isCurrent(const protocol::FriendItem& data) const {
    const auto& current = CurrentFriendModel->FriendItem();
    if (!current) {
        return false;
    }
    const auto key = current->OtherUserKey();
    return key == common::FriendItemSuper::keyOf(data.Sender) ||
           key == common::FriendItemSuper::keyOf(data.Recipient);
}

void M::OnSendFriendRequestSuccess(const protocol::FriendItem& data) {
    ShowFriendDetail(entryOf(data));
}

void M::OnAcceptFriendRequestSuccess(const protocol::FriendItem& data) {
    ShowFriendChat(entryOf(data));
}

void M::OnBlockFriendSuccess(const protocol::FriendItem& data) {
    ShowFriendDetail(entryOf(data));
}

// Closes the detail only if it belongs to the denied user; a result about someone else leaves the
// open panels alone.
void M::OnDenyFriendSuccess(const protocol::FriendItem& data) {
    if (isCurrent(data)) {
        remove(VM::FriendDetailPrefab);
    }
}

void M::OnUnBlockFriendSuccess(const protocol::FriendItem& data) {
    if (isCurrent(data)) {
        remove(VM::FriendDetailPrefab);
    }
}

// Ending the friendship also closes the chat and its control bar, which denying and unblocking
// leave open.
void M::OnUnFriendSuccess(const protocol::FriendItem& data) {
    if (isCurrent(data)) {
        remove(VM::FriendDetailPrefab);
        remove(VM::FriendControlBarPrefab);
        remove(VM::FriendChatPrefab);
    }
}

}  // namespace quorva::social
