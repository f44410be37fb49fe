#include "common/rooms/RoomStateMachine.h"

#include <string>

#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::common {
namespace {

using S = RoomStates;
using T = RoomTrigger;

// The trigger whose name a state's entry dispatches.
T triggerInto(S state) {
    switch (state) {
        case S::room_initialize:
            return T::room_state_initialize;
        case S::room_status:
            return T::room_state_status;
        case S::room_status_success:
            return T::room_state_status_success;
        case S::room_error:
            return T::room_state_error;
        case S::room_waiting:
            return T::room_state_waiting;
        case S::room_join:
            return T::room_state_join;
        case S::room_joining:
            return T::room_state_joining;
        case S::room_joined:
            return T::room_state_joined;
        case S::room_leave:
            return T::room_state_leave;
    }
    return T::room_state_initialize;
}

}  // namespace

RoomStateMachine::RoomStateMachine() : states_(std::make_shared<RoomMachine>(S::room_initialize)) {
    auto entered = [this](const RoomMachine::TransitionType& t) { stateChanged(t.destination); };
    auto& m = *states_;
    m.configure(S::room_initialize)
        .permitReentry(T::room_state_initialize)
        .onEntryFrom(T::room_state_initialize, entered)
        .permit(T::room_state_status, S::room_status);
    m.configure(S::room_status).onEntry(entered).permit(T::room_state_waiting, S::room_waiting);
    m.configure(S::room_waiting)
        .onEntry(entered)
        .permit(T::room_state_error, S::room_error)
        .permit(T::room_state_leave, S::room_leave)
        .permit(T::room_state_status_success, S::room_status_success);
    m.configure(S::room_status_success).onEntry(entered).permit(T::room_state_join, S::room_join);
    m.configure(S::room_join)
        .onEntry(entered)
        .permit(T::room_state_error, S::room_error)
        .permit(T::room_state_leave, S::room_leave)
        .permit(T::room_state_joining, S::room_joining);
    m.configure(S::room_joining)
        .onEntry(entered)
        .permit(T::room_state_join, S::room_join)
        .permit(T::room_state_error, S::room_error)
        .permit(T::room_state_joined, S::room_joined);
    m.configure(S::room_joined)
        .onEntryFrom(T::room_state_joined, entered)
        .permitReentry(T::action_chat)
        .permitReentry(T::action_chat_public)
        .onEntryFrom(_chatTrigger,
                     [this](const protocol::ChatItem& item, const RoomMachine::TransitionType&) {
                         onChat(item, false);
                     })
        .onEntryFrom(_chatPublicTrigger,
                     [this](const protocol::ChatItem& item, const RoomMachine::TransitionType&) {
                         onChat(item, true);
                     })
        .permit(T::room_state_leave, S::room_leave);
    m.configure(S::room_error).onEntry(entered);
    m.configure(S::room_leave).onEntry(entered);
    m.onUnhandledTrigger([](S state, T trigger) {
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

void RoomStateMachine::stateChanged(RoomStates state) {
    log::info("RoomStateMachine:: stateChanged " + fsm::describe(state));
    if (dispatcher) {
        dispatcher->dispatch(fsm::enumName(triggerInto(state)));
    }
}

void RoomStateMachine::onChat(const protocol::ChatItem& item, bool isPublic) {
    const std::string text = item.Text ? *item.Text : std::string();
    log::info((isPublic ? "OnChatPublic:: " : "OnChat:: ") + text);
    if (!dispatcher) {
        return;
    }
    const ioc::EventKeyView code = isPublic ? ioc::keyOf(protocol::ClientOperationCode::PublicChat)
                                            : ioc::keyOf(protocol::RoomOperationCode::RoomChat);
    dispatcher->dispatch(code, item);
}

}  // namespace quorva::common
