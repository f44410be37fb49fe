/*
 * Runs the friends module's server requests one at a time. A call such as SearchUser fires a
 * trigger with its data, the table picks the next state, and the row's handler leads to announce,
 * which tells listeners the new state and then sends an event named after the trigger. Replies
 * come back through the Success calls or Error, and state_ready must be fired afterwards before
 * another request is taken. Tick has to be called regularly, as it ends a wait that gets no reply.
 */
#include "social/friends/statemachine/FriendStateMachine.h"

#include <utility>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"

namespace quorva::social {
namespace {

using S = FriendStates;
using T = FriendTrigger;

// The states that wait for a server reply.
constexpr S kWaiting[] = {
    S::initialize,          S::get_friend_list,         S::search_user,
    S::get_chat_message,    S::send_friend_request,     S::accept_friend_request,
    S::deny_friend_request, S::deny_all_friend_request, S::un_friend,
    S::block_friend,        S::un_block_friend,
};

// Decides whether Tick watches a state; a new request state must be added to kWaiting or it could
// wait without limit.
bool waits(S state) {
    for (const S s : kWaiting) {
        if (s == state) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Starts in initialize and builds the transition table. Requests leave from ready, so one must
// finish before the next begins. A typical path is ready, block_friend, block_friend_success,
// ready, with error as the other way out of the request. The friend list goes straight back to
// ready without a success state.
FriendStateMachine::FriendStateMachine() : states_(std::make_shared<FriendMachine>(S::initialize)) {
    using Row = fsm::Row<FriendStateMachine, S, T>;
    using R = FriendStateMachine;
    // The handler decides what the event carries: A announces the transition alone, B also passes
    // on the value given with the trigger. A trigger keeps the same form in all its rows.
    constexpr auto A = &R::StateChanged;
    constexpr auto B = &R::Entered;
    // clang-format off
    static const Row kRows[] = {
        {S::initialize, T::state_initialize, S::initialize, A},
        {S::initialize, T::state_ready, S::ready, A},
        {S::ready, T::state_get_friend_list, S::get_friend_list, A},
        {S::ready, T::state_get_message_list, S::get_chat_message, B},
        {S::ready, T::state_search_user, S::search_user, B},
        {S::ready, T::state_send_friend_request, S::send_friend_request, B},
        {S::ready, T::state_accept_friend_request, S::accept_friend_request, B},
        {S::ready, T::state_deny_friend_request, S::deny_friend_request, B},
        {S::ready, T::state_un_friend, S::un_friend, B},
        {S::ready, T::state_block_friend, S::block_friend, B},
        {S::ready, T::state_un_block_friend, S::un_block_friend, B},
        {S::ready, T::state_deny_all_friend_request, S::deny_all_friend_request, A},
        {S::get_friend_list, T::state_ready, S::ready, A},
        {S::get_friend_list, T::state_error, S::error, B},
        {S::search_user, T::state_error, S::error, B},
        {S::search_user, T::state_search_user_success, S::search_user_success, B},
        {S::search_user_success, T::state_ready, S::ready, A},
        {S::get_chat_message, T::state_error, S::error, B},
        {S::get_chat_message, T::state_get_message_list_success, S::get_chat_message_success, B},
        {S::get_chat_message_success, T::state_ready, S::ready, A},
        {S::send_friend_request, T::state_error, S::error, B},
        {S::send_friend_request, T::state_send_friend_request_success, S::send_friend_request_success, B},
        {S::send_friend_request_success, T::state_ready, S::ready, A},
        {S::accept_friend_request, T::state_error, S::error, B},
        {S::accept_friend_request, T::state_accept_friend_request_success, S::accept_friend_request_success, B},
        {S::accept_friend_request_success, T::state_ready, S::ready, A},
        {S::deny_friend_request, T::state_error, S::error, B},
        {S::deny_friend_request, T::state_deny_friend_request_success, S::deny_friend_request_success, B},
        {S::deny_friend_request_success, T::state_ready, S::ready, A},
        {S::deny_all_friend_request, T::state_error, S::error, B},
        {S::deny_all_friend_request, T::state_deny_all_friend_request_success, S::deny_all_friend_request_success, A},
        {S::deny_all_friend_request_success, T::state_ready, S::ready, A},
        {S::un_friend, T::state_error, S::error, B},
        {S::un_friend, T::state_un_friend_success, S::un_friend_success, B},
        {S::un_friend_success, T::state_ready, S::ready, A},
        {S::block_friend, T::state_error, S::error, B},
        {S::block_friend, T::state_block_friend_success, S::block_friend_success, B},
        {S::block_friend_success, T::state_ready, S::ready, A},
        {S::un_block_friend, T::state_error, S::error, B},
        {S::un_block_friend, T::state_un_block_friend_success, S::un_block_friend_success, B},
        {S::un_block_friend_success, T::state_ready, S::ready, A},
        {S::error, T::state_ready, S::ready, A},
    };
    // clang-format on
    states_->addRows(kRows, *this);
    // The triggers that carry a parameter: those of the form-B rows.
    for (const T t :
         {T::state_search_user, T::state_search_user_success, T::state_get_message_list,
          T::state_get_message_list_success, T::state_send_friend_request,
          T::state_send_friend_request_success, T::state_deny_friend_request,
          T::state_deny_friend_request_success, T::state_accept_friend_request,
          T::state_accept_friend_request_success, T::state_block_friend,
          T::state_block_friend_success, T::state_un_block_friend, T::state_un_block_friend_success,
          T::state_un_friend, T::state_un_friend_success, T::state_error}) {
        // StateFire and fireWith look here to choose the way of firing. A trigger newly used with
        // a form-B handler must join this list, or it would be fired without the parameter its
        // handler expects.
        with_.emplace(t, With(t));
    }
    // A trigger without a row in the current state ends here with a log line. For example,
    // state_block_friend fired during search_user is not kept for later, so the caller has to ask
    // again once the machine is ready.
    states_->onUnhandledTrigger([](S state, T trigger) {
        log::info("FriendStateMachine dropped " + fsm::describe(trigger) + " in " +
                  fsm::describe(state));
    });
}

// The entry point for triggers without data, such as state_ready and state_get_friend_list.
void FriendStateMachine::StateFire(FriendTrigger trigger) {
    log::info("StateFire:: " + fsm::describe(trigger) +
              " CurrentState:: " + fsm::describe(states_->state()));
    // A data-carrying trigger fired bare still announces its state, without data.
    const auto it = with_.find(trigger);
    if (it != with_.end()) {
        // The handler still runs with a Carried, whose std::any is empty; listeners must check for
        // a value before reading it.
        states_->fire(it->second, Carried{});
        return;
    }
    states_->fire(trigger);
}

// Wraps the argument in a std::any, which holds a copy of its exact type, so a reader must ask for
// that same type: a std::string for SendFriendRequest, a FriendItem for SendFriendRequestSuccess.
// For a trigger missing from with_ the value is dropped and the bare trigger is fired.
void FriendStateMachine::fireWith(std::string_view operation, T trigger, std::any value) {
    log::info("FriendStateMachine " + std::string(operation) +
              " CurrentState:: " + fsm::describe(states_->state()));
    const auto it = with_.find(trigger);
    if (it == with_.end()) {
        states_->fire(trigger);
        return;
    }
    states_->fire(it->second, Carried{std::move(value)});
}

void FriendStateMachine::SearchUser(const protocol::SearchItem& searchItem) {
    fireWith("SearchUser", T::state_search_user, searchItem);
}
void FriendStateMachine::SearchUserSuccess(const protocol::SearchItem& searchItem) {
    fireWith("SearchUserSuccess", T::state_search_user_success, searchItem);
}
void FriendStateMachine::GetChatMessage(const protocol::ChatListItem& chatListItem) {
    fireWith("GetChatMessage", T::state_get_message_list, chatListItem);
}
// Carries the reply as unparsed text, unlike the other Success calls here, which pass an item.
void FriendStateMachine::GetChatMessageSuccess(const std::string& jsonString) {
    fireWith("GetChatMessageSuccess", T::state_get_message_list_success, jsonString);
}
void FriendStateMachine::SendFriendRequest(const std::string& recipient_guid) {
    fireWith("SendFriendRequest", T::state_send_friend_request, recipient_guid);
}
void FriendStateMachine::SendFriendRequestSuccess(const protocol::FriendItem& friendItem) {
    fireWith("SendFriendRequestSuccess", T::state_send_friend_request_success, friendItem);
}
void FriendStateMachine::AcceptFriendRequest(const std::string& recipient_guid) {
    fireWith("AcceptFriendRequest", T::state_accept_friend_request, recipient_guid);
}
void FriendStateMachine::AcceptFriendRequestSuccess(const protocol::FriendItem& friendItem) {
    fireWith("AcceptFriendRequestSuccess", T::state_accept_friend_request_success, friendItem);
}
void FriendStateMachine::DenyFriendRequest(const std::string& recipient_guid) {
    fireWith("DenyFriendRequest", T::state_deny_friend_request, recipient_guid);
}
void FriendStateMachine::DenyFriendRequestSuccess(const protocol::FriendItem& friendItem) {
    fireWith("DenyFriendRequestSuccess", T::state_deny_friend_request_success, friendItem);
}
// Logs the current state and fires nothing; the deny-all triggers carry no data, so StateFire can
// fire them.
void FriendStateMachine::DenyAllFriendRequest() {
    log::info("FriendStateMachine DenyAllFriendRequest CurrentState:: " +
              fsm::describe(states_->state()));
}
void FriendStateMachine::DenyAllFriendRequestSuccess() {
    log::info("FriendStateMachine DenyAllFriendRequestSuccess CurrentState:: " +
              fsm::describe(states_->state()));
}
void FriendStateMachine::UnFriend(const std::string& recipient_guid) {
    fireWith("UnFriend", T::state_un_friend, recipient_guid);
}
void FriendStateMachine::UnFriendSuccess(const protocol::FriendItem& friendItem) {
    fireWith("UnFriendSuccess", T::state_un_friend_success, friendItem);
}
void FriendStateMachine::BlockFriend(const std::string& recipient_guid) {
    fireWith("BlockFriend", T::state_block_friend, recipient_guid);
}
void FriendStateMachine::BlockFriendSuccess(const protocol::FriendItem& friendItem) {
    fireWith("BlockFriendSuccess", T::state_block_friend_success, friendItem);
}
void FriendStateMachine::UnBlockFriend(const std::string& recipient_guid) {
    fireWith("UnBlockFriend", T::state_un_block_friend, recipient_guid);
}
void FriendStateMachine::UnBlockFriendSuccess(const protocol::FriendItem& friendItem) {
    fireWith("UnBlockFriendSuccess", T::state_un_block_friend_success, friendItem);
}
// Accepted in the request states; in ready or a success state there is no row for it, so a late
// error is only logged.
void FriendStateMachine::Error(const common::MessageItem& errorItem) {
    fireWith("Error", T::state_error, errorItem);
}

void FriendStateMachine::StateChanged(const Transition& transition) {
    announce(transition, nullptr);
}

void FriendStateMachine::Entered(const Carried& carried, const Transition& transition) {
    announce(transition, &carried.value);
}

void FriendStateMachine::announce(const Transition& transition, const std::any* value) {
    // Both fields are set before the dispatches, because a listener may fire the next trigger from
    // inside one. Setting them afterwards would overwrite what that inner transition had stored.
    // They are also set without a dispatcher, so the timeout still works.
    enteredAt_.reset();
    awaiting_ = waits(transition.destination);
    log::info("FriendStateMachine StateChanged:: " + fsm::describe(transition.destination));
    if (!Dispatcher) {
        return;
    }
    // The general event goes first, so its listeners know the new state before the specific one
    // arrives.
    Dispatcher->dispatch(STATE_CHANGE, transition.destination);
    // Each state is entered by the trigger named like it.
    const auto name = ioc::keyOf(transition.trigger);
    // Null means a form-A row, announced with no data argument. A form-B row fired bare comes with
    // a pointer to an empty std::any and takes the other branch.
    if (value == nullptr) {
        Dispatcher->dispatch(name);
    } else {
        Dispatcher->dispatch(name, *value);
    }
}

// Expects now to rise steadily and to share its unit with REPLY_TIMEOUT. The wait is counted from
// the first tick after entering a state, not from the transition itself: if that tick comes at
// 100, the state times out on the first tick at or after 100 plus REPLY_TIMEOUT.
void FriendStateMachine::Tick(double now) {
    const S state = states_->state();
    if (!awaiting_) {
        return;
    }
    // Every announced transition clears the start time, so each waiting state gets the full limit.
    if (!enteredAt_) {
        enteredAt_ = now;
        return;
    }
    if (now - *enteredAt_ < REPLY_TIMEOUT) {
        return;
    }
    // Cleared before firing, so one wait is reported once: even if the trigger below changes
    // nothing, the next tick returns early.
    enteredAt_.reset();
    awaiting_ = false;
    log::warning("FriendStateMachine:: no reply in " + fsm::describe(state));
    // The request states have an error row and go that way, with the text reaching listeners as a
    // MessageItem. The initialize state has none, so it shows the text itself and goes on to
    // ready.
    if (states_->canFire(T::state_error)) {
        common::MessageItem item;
        item.Message = std::string(NO_ANSWER);
        Error(item);
        return;
    }
    // The machine can run without a dispatcher; the message is then skipped, but the state still
    // moves on below.
    if (Dispatcher) {
        Dispatcher->dispatch(common::MessageEvent::QUICK_MESSAGE,
                             "<color=red>" + std::string(NO_ANSWER) + "</color>");
        // The list's request waits behind the overlay; no reply will take it away.
        Dispatcher->dispatch(common::PrefabEvent::REMOVE,
                             std::string(common::GameViewModel::WaitingPrefab));
    }
    StateFire(T::state_ready);
}

}  // namespace quorva::social
