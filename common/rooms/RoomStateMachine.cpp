/*
 * Decides which steps a room may take and turns each accepted one into an event. A caller fires a
 * trigger, the matching row sets the new state and calls entered, and the event it dispatches runs
 * the state command, which often fires the next trigger. A normal join passes through
 * room_initialize, room_status, room_waiting, room_status_success, room_join, room_joining and
 * room_joined. Chat goes through the same table, so lines are passed on only in room_joined.
 */
#include "common/rooms/RoomStateMachine.h"

#include <string>

#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::common {
namespace {

using S = RoomStates;
using T = RoomTrigger;

}  // namespace
// The first row leads from room_initialize back to itself: the machine is already in that state
// when it is built, and the row is what makes the initialize event go out. room_joining can return
// to room_join, which shows the join screen again.
RoomStateMachine::RoomStateMachine() : states_(std::make_shared<RoomMachine>(S::room_initialize)) {
    using Row = fsm::Row<RoomStateMachine, S, T>;
    // `entered` dispatches the name of the trigger that led in; the chat
    // re-entries of room_joined pass their line on under the chat codes.
    static const Row kRows[] = {
        {S::room_initialize, T::room_state_initialize, S::room_initialize,
         &RoomStateMachine::entered},
        {S::room_initialize, T::room_state_status, S::room_status, &RoomStateMachine::entered},
        {S::room_status, T::room_state_waiting, S::room_waiting, &RoomStateMachine::entered},
        {S::room_waiting, T::room_state_error, S::room_error, &RoomStateMachine::entered},
        {S::room_waiting, T::room_state_leave, S::room_leave, &RoomStateMachine::entered},
        {S::room_waiting, T::room_state_status_success, S::room_status_success,
         &RoomStateMachine::entered},
        {S::room_status_success, T::room_state_join, S::room_join, &RoomStateMachine::entered},
        {S::room_join, T::room_state_error, S::room_error, &RoomStateMachine::entered},
        {S::room_join, T::room_state_leave, S::room_leave, &RoomStateMachine::entered},
        {S::room_join, T::room_state_joining, S::room_joining, &RoomStateMachine::entered},
        {S::room_joining, T::room_state_join, S::room_join, &RoomStateMachine::entered},
        {S::room_joining, T::room_state_error, S::room_error, &RoomStateMachine::entered},
        {S::room_joining, T::room_state_joined, S::room_joined, &RoomStateMachine::entered},
        {S::room_joined, T::action_chat, S::room_joined, &RoomStateMachine::onChat},
        {S::room_joined, T::action_chat_public, S::room_joined, &RoomStateMachine::onChatPublic},
        {S::room_joined, T::room_state_leave, S::room_leave, &RoomStateMachine::entered},
        // A game's own wait that is never answered ends the joined room too.
        {S::room_joined, T::room_state_error, S::room_error, &RoomStateMachine::entered},
    };
    // The table is static and shared by all instances; passing *this ties its member functions to
    // this one.
    states_->addRows(kRows, *this);
    // A trigger with no row for the current state changes nothing and dispatches nothing. For
    // example, action_chat in room_join ends here with a warning.
    states_->onUnhandledTrigger([](S state, T trigger) {
        log::warning("RoomStateMachine:: OnUnhandledTrigger CurrentState:: " +
                     fsm::describe(state) + " trigger::" + fsm::describe(trigger));
    });
}

void RoomStateMachine::StateFire(RoomTrigger trigger) {
    log::info("StateFire - Current State:: " + fsm::describe(states_->state()) +
              " Want Change to " + fsm::describe(trigger));
    states_->fire(trigger);
}

void RoomStateMachine::Chat(const protocol::ChatItem& item) {
    states_->fire(_chatTrigger, item);
}

void RoomStateMachine::Chat_Public(const protocol::ChatItem& item) {
    states_->fire(_chatPublicTrigger, item);
}

void RoomStateMachine::Error(const std::string& message) {
    log::info("RoomStateMachine:: Error " + message);
    // A row's action gets only the transition, so the text is left in this field for entered to
    // pick up while the trigger fires.
    errorText_ = message;
    states_->fire(T::room_state_error);
    // Cleared even when the trigger was not accepted; otherwise a later error fired without text
    // would show this one.
    errorText_.reset();
}

void RoomStateMachine::entered(const Transition& transition) {
    log::info("RoomStateMachine:: stateChanged " + fsm::describe(transition.destination));
    // Without a dispatcher the state still changes, but no command runs, so the chain stops here.
    if (!dispatcher) {
        return;
    }
    // Only Error() sets the text. When room_state_error is fired through StateFire the event goes
    // out bare, and RoomErrorStateCommand then stores no message.
    if (transition.trigger == T::room_state_error && errorText_) {
        dispatcher->dispatch(fsm::enumName(transition.trigger), *errorText_);
        return;
    }
    dispatcher->dispatch(fsm::enumName(transition.trigger));
}

void RoomStateMachine::onChat(const protocol::ChatItem& item) {
    chat(item, false);
}

void RoomStateMachine::onChatPublic(const protocol::ChatItem& item) {
    chat(item, true);
}

void RoomStateMachine::chat(const protocol::ChatItem& item, bool isPublic) {
    // The empty text stands in for the log line only; the item is dispatched unchanged, with its
    // text still absent.
    const std::string text = item.Text ? *item.Text : std::string();
    log::info((isPublic ? "OnChatPublic:: " : "OnChat:: ") + text);
    if (!dispatcher) {
        return;
    }
    // The code chosen here decides who receives the line: RoomChat runs the room's
    // RoomChatHandler, while public chat goes out under a client code that the room's own handler
    // bindings do not list.
    const ioc::EventKeyView code = isPublic ? ioc::keyOf(protocol::ClientOperationCode::PublicChat)
                                            : ioc::keyOf(protocol::RoomOperationCode::RoomChat);
    dispatcher->dispatch(code, item);
}

}  // namespace quorva::common
