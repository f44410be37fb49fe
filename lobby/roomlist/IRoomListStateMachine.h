#pragma once

#include <memory>

#include "lobby/roomlist/RoomListStates.h"
#include "platform/fsm/StateMachine.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

using RoomListMachine = fsm::StateMachine<RoomListStates, RoomListTrigger>;

// The room-list module's state machine: game list, rooms of a game, joining.
class IRoomListStateMachine {
  public:
    virtual ~IRoomListStateMachine() = default;

    virtual RoomListMachine& States() = 0;
    virtual void States(std::shared_ptr<RoomListMachine> machine) = 0;
    virtual void StateFire(RoomListTrigger trigger) = 0;
    // Fires state_get_room_list carrying the game.
    virtual void GetRoomList(const protocol::GameItem& roomTypeItem) = 0;
    // Fires action_join_room carrying the room.
    virtual void JoinRoom(const protocol::RoomItem& roomItem) = 0;
};

}  // namespace quorva::lobby
