#pragma once

#include <memory>

#include "common/rooms/RoomStateCommands.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Command.h"

namespace quorva::videochat {

// "start_view": the waiting screen goes and the room's active view is built.
class VideoChatStartViewCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { gameViewModel = injector.get<common::IViewModel>(); }
    void execute() override;

    std::shared_ptr<common::IViewModel> gameViewModel;
};

// Last of the room's start sequence: a log line.
class VideoChatStartCommand : public ioc::Command {
  public:
    void execute() override;
};

// "room_state_joined": the common joined work, then the waiting screen and
// the player's own video chat user (101).
class VideoChatRoomJoinedStateCommand : public common::RoomJoinedStateCommand {
  public:
    void execute() override;
};

// "room_state_leave": the common leave, unchanged.
class VideoChatRoomLeaveStateCommand : public common::RoomLeaveStateCommand {
  public:
    void execute() override;
};

}  // namespace quorva::videochat
