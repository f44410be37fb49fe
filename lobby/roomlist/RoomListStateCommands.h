#pragma once

#include <memory>

#include "lobby/roomlist/IRoomListStateMachine.h"
#include "lobby/roomlist/RoomListReplyDeadline.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/AccountItems.h"

// The commands bound to the room-list machine's trigger names.
namespace quorva::lobby {

// Base: the context's room-list machine.
class RoomListStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { RSM = injector.get<IRoomListStateMachine>(); }

    std::shared_ptr<IRoomListStateMachine> RSM;
};

// "state_initialize": moves on to the game list; from here on the module's
// waits have their answer deadline.
class InitializeStateCommand : public RoomListStateCommand {
  public:
    void inject(ioc::Injector& injector) {
        RoomListStateCommand::inject(injector);
        deadline = injector.tryGet<RoomListReplyDeadline>();
    }
    void execute() override;

    std::shared_ptr<RoomListReplyDeadline> deadline;
};

// "state_get_game_list": dispatches 47, which asks the server.
class GetGameListStateCommand : public RoomListStateCommand {
  public:
    void execute() override;
};

// "state_get_game_list_success": reaches room_list_ready, then joins the
// room the stored login names (DefaultRoom with a decimal GameType).
class GetGameListSuccessStateCommand : public RoomListStateCommand {
  public:
    void inject(ioc::Injector& injector) {
        RoomListStateCommand::inject(injector);
        loginItem = injector.tryGet<protocol::LoginItem>();
    }
    void execute() override;

    std::shared_ptr<protocol::LoginItem> loginItem;
};

// "state_get_room_list": shows the waiting screen and dispatches 66 with the
// event's GameItem; without one nothing is sent.
class GetRoomListStateCommand : public RoomListStateCommand {
  public:
    void execute() override;
};

// "state_show_room_list": removes the waiting screen, fires state_ready.
class ShowRoomListStateCommand : public RoomListStateCommand {
  public:
    void execute() override;
};

// "state_ready": logs only.
class ReadyStateCommand : public RoomListStateCommand {
  public:
    void inject(ioc::Injector& injector) {
        RoomListStateCommand::inject(injector);
        loginItem = injector.tryGet<protocol::LoginItem>();
    }
    void execute() override;

    std::shared_ptr<protocol::LoginItem> loginItem;
};

// "state_error": removes the waiting screen, fires state_ready.
class ErrorStateCommand : public RoomListStateCommand {
  public:
    void execute() override;
};

}  // namespace quorva::lobby
