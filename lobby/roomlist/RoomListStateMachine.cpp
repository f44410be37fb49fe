#include "lobby/roomlist/RoomListStateMachine.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::lobby {
namespace {

using S = RoomListStates;
using T = RoomListTrigger;

std::string text(const json::Text& value) {
    return value ? *value : std::string();
}

// One row per state: what it permits, where each trigger leads.
struct Row {
    S state;
    std::initializer_list<std::pair<T, S>> permits;
};

const Row kRows[] = {
    {S::initialize,
     {{T::state_initialize, S::initialize}, {T::state_get_game_list, S::get_game_list}}},
    {S::get_game_list, {{T::state_get_game_list_success, S::get_game_list_success}}},
    {S::get_game_list_success, {{T::state_ready, S::room_list_ready}}},
    {S::get_room_list,
     {{T::state_error, S::room_list_error}, {T::state_show_room_list, S::show_room_list}}},
    {S::show_room_list, {{T::state_ready, S::room_list_ready}}},
    {S::room_list_ready,
     {{T::action_join_room, S::room_list_ready}, {T::state_get_room_list, S::get_room_list}}},
    {S::room_list_error, {{T::state_ready, S::room_list_ready}}},
};

}  // namespace

RoomListStateMachine::RoomListStateMachine()
    : states_(std::make_shared<RoomListMachine>(S::initialize)) {
    auto& m = *states_;
    for (const auto& row : kRows) {
        auto c = m.configure(row.state);
        for (const auto& [trigger, next] : row.permits) {
            c.permit(trigger, next);
        }
    }
    auto entered = [this](const RoomListMachine::TransitionType& t) {
        StateChanged(t.destination);
    };
    m.configure(S::initialize).onEntryFrom(T::state_initialize, entered);
    m.configure(S::get_game_list).onEntry(entered);
    m.configure(S::get_game_list_success).onEntry(entered);
    m.configure(S::get_room_list)
        .onEntryFrom(_getRoomListTrigger,
                     [this](const protocol::GameItem& game,
                            const RoomListMachine::TransitionType&) { OnGetRoomList(game); });
    m.configure(S::show_room_list).onEntry(entered);
    m.configure(S::room_list_ready)
        .onEntryFrom(T::state_ready, entered)
        .onEntryFrom(_joinTrigger,
                     [this](const protocol::RoomItem& room,
                            const RoomListMachine::TransitionType&) { OnJoin(room); });
    m.configure(S::room_list_error).onEntry(entered);
    m.onUnhandledTrigger([](S, T) {});
}

void RoomListStateMachine::StateFire(RoomListTrigger trigger) {
    log::info("StateFire:: " + fsm::describe(trigger) +
              " Current State:: " + fsm::describe(states_->state()));
    states_->fire(trigger);
}

void RoomListStateMachine::GetRoomList(const protocol::GameItem& roomTypeItem) {
    log::info("RoomListStateMachine GetRoomList:: CurrentState::" +
              fsm::describe(states_->state()));
    states_->fire(_getRoomListTrigger, roomTypeItem);
}

void RoomListStateMachine::JoinRoom(const protocol::RoomItem& roomItem) {
    log::info("JoinRoom:" + text(roomItem.RoomID));
    states_->fire(_joinTrigger, roomItem);
}

void RoomListStateMachine::StateChanged(RoomListStates state) {
    log::info("RoomListStateMachine:: stateChanged " + fsm::describe(state));
    if (!dispatcher) {
        return;
    }
    dispatcher->dispatch(fsm::enumName(T::action_state_change_room_list), states_->state());
    dispatcher->dispatch(fsm::enumName(static_cast<T>(static_cast<int>(state))));
}

void RoomListStateMachine::OnGetRoomList(const protocol::GameItem& roomTypeItem) {
    if (!dispatcher) {
        return;
    }
    dispatcher->dispatch(fsm::enumName(T::action_state_change_room_list), states_->state());
    dispatcher->dispatch(fsm::enumName(T::state_get_room_list), roomTypeItem);
}

void RoomListStateMachine::OnJoin(const protocol::RoomItem& roomItem) {
    log::info("RoomListStateMachine OnJoin:: " + fsm::describe(states_->state()) + " " +
              text(roomItem.Name));
    if (dispatcher) {
        dispatcher->dispatch(fsm::enumName(T::action_join_room), roomItem);
    }
    log::info("RoomListStateMachine OnJoin done:: " + fsm::describe(states_->state()));
}

}  // namespace quorva::lobby
