/*
 * Holds the room list's transition table and turns accepted triggers into dispatcher events, which
 * the bound commands may answer by firing further triggers. Callers enter through StateFire,
 * GetRoomList or JoinRoom; the machine finds the row for its current state and calls StateChanged,
 * OnGetRoomList or OnJoin. From get_room_list both the success and the error path lead back to
 * room_list_ready, the one state that accepts a game or a join.
 */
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

}  // namespace

RoomListStateMachine::RoomListStateMachine()
    : states_(std::make_shared<RoomListMachine>(S::initialize)) {
    using Row = fsm::Row<RoomListStateMachine, S, T>;
    // `StateChanged` announces the state, then dispatches the name of the
    // trigger that led in; a game's room list and a join pass their item on.
    static const Row kRows[] = {
        {S::initialize, T::state_initialize, S::initialize, &RoomListStateMachine::StateChanged},
        {S::initialize, T::state_get_game_list, S::get_game_list,
         &RoomListStateMachine::StateChanged},
        {S::get_game_list, T::state_get_game_list_success, S::get_game_list_success,
         &RoomListStateMachine::StateChanged},
        {S::get_game_list_success, T::state_ready, S::room_list_ready,
         &RoomListStateMachine::StateChanged},
        {S::get_room_list, T::state_error, S::room_list_error, &RoomListStateMachine::StateChanged},
        {S::get_room_list, T::state_show_room_list, S::show_room_list,
         &RoomListStateMachine::StateChanged},
        {S::show_room_list, T::state_ready, S::room_list_ready,
         &RoomListStateMachine::StateChanged},
        {S::room_list_ready, T::action_join_room, S::room_list_ready,
         &RoomListStateMachine::OnJoin},
        {S::room_list_ready, T::state_get_room_list, S::get_room_list,
         &RoomListStateMachine::OnGetRoomList},
        {S::room_list_error, T::state_ready, S::room_list_ready,
         &RoomListStateMachine::StateChanged},
    };
    states_->addRows(kRows, *this);
    // A trigger without a row for the current state ends here and changes nothing: a second
    // state_get_room_list while already in get_room_list, after a double tap for example, leads to
    // no second request.
    states_->onUnhandledTrigger([](S, T) {});
}

void RoomListStateMachine::StateFire(RoomListTrigger trigger) {
    log::info("StateFire:: " + fsm::describe(trigger) +
              " Current State:: " + fsm::describe(states_->state()));
    states_->fire(trigger);
}

void RoomListStateMachine::GetRoomList(const protocol::GameItem& roomTypeItem) {
    log::info("RoomListStateMachine GetRoomList:: CurrentState::" +
              fsm::describe(states_->state()));
    // The typed trigger hands the game to OnGetRoomList; StateFire has no way to pass one along.
    states_->fire(_getRoomListTrigger, roomTypeItem);
}

void RoomListStateMachine::JoinRoom(const protocol::RoomItem& roomItem) {
    log::info("JoinRoom:" + text(roomItem.RoomID));
    states_->fire(_joinTrigger, roomItem);
}

void RoomListStateMachine::StateChanged(const Transition& transition) {
    log::info("RoomListStateMachine:: stateChanged " + fsm::describe(transition.destination));
    // Without a dispatcher, as before inject(), the machine still changes state, but no command
    // hears of it.
    if (!dispatcher) {
        return;
    }
    // The state goes out first, because the command bound to the trigger's name may fire the next
    // trigger and move the machine on.
    dispatcher->dispatch(fsm::enumName(T::action_state_change_room_list), states_->state());
    dispatcher->dispatch(fsm::enumName(transition.trigger));
}

void RoomListStateMachine::OnGetRoomList(const protocol::GameItem& roomTypeItem) {
    if (!dispatcher) {
        return;
    }
    dispatcher->dispatch(fsm::enumName(T::action_state_change_room_list), states_->state());
    dispatcher->dispatch(fsm::enumName(T::state_get_room_list), roomTypeItem);
}

// A join keeps the machine in room_list_ready, so no state change is announced and just the room
// goes out.
void RoomListStateMachine::OnJoin(const protocol::RoomItem& roomItem) {
    log::info("RoomListStateMachine OnJoin:: " + fsm::describe(states_->state()) + " " +
              text(roomItem.Name));
    if (dispatcher) {
        dispatcher->dispatch(fsm::enumName(T::action_join_room), roomItem);
    }
    log::info("RoomListStateMachine OnJoin done:: " + fsm::describe(states_->state()));
}

}  // namespace quorva::lobby
