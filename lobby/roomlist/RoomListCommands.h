#pragma once

#include "platform/ioc/Command.h"

// The room-list module's start and its answers to rooms opening and closing.
namespace quorva::lobby {

// Second of "module_state_load_asset_success" (bound once): attaches the
// phone controller and starts the machine, only while it is still in
// initialize.
class RoomListStartCommand : public ioc::Command {
  public:
    static constexpr const char* CONTROLLER_NAME = "RoomListViewController";
    static constexpr const char* CONTROLLER_SCRIPT =
        "Assets.Quorva.RoomListModule.Views.MobileView.MobileRoomListViewController";

    void execute() override;
};

// "action_join_room": hands the event's RoomItem on as "room_forward_join".
class JoinRoomCommand : public ioc::Command {
  public:
    void execute() override;
};

// "ROOM_START": takes the game-type screen away.
class RoomModuleStartCommand : public ioc::Command {
  public:
    void execute() override;
};

// "ROOM_STOP": brings the game-type screen back.
class RoomModuleStopCommand : public ioc::Command {
  public:
    void execute() override;
};

}  // namespace quorva::lobby
