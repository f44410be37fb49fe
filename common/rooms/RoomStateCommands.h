#pragma once

#include <memory>

#include "common/context/DataItems.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "common/models/IMainUserModel.h"
#include "common/rooms/RoomCommand.h"
#include "common/rooms/RoomModels.h"
#include "common/rooms/RoomReplyDeadline.h"
#include "common/views/IViewModel.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::common {

// First of a room's "module_state_load_asset_success" sequence: removes the
// loading screen.
class RoomModuleLoadAssetSuccessStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) {
        contextView = injector.get<ContextViewObject>();
        viewModel = injector.get<IViewModel>();
    }
    void execute() override;

    std::shared_ptr<ContextViewObject> contextView;
    std::shared_ptr<IViewModel> viewModel;
};

// Second of that sequence: binds the room's RoomItem from the load item and
// starts the room's life cycle (and the deadline of its waits). Load data
// that is no RoomItem ends the room.
class RoomStartCommand : public RoomCommand {
  public:
    void inject(ioc::Injector& injector) {
        RoomCommand::inject(injector);
        loadModuleItem = injector.tryGet<LoadModuleItem>();
        deadline = injector.tryGet<RoomReplyDeadline>();
    }
    void execute() override;

    std::shared_ptr<LoadModuleItem> loadModuleItem;
    std::shared_ptr<RoomReplyDeadline> deadline;
};

// "room_state_initialize": announces the room, adds its frame, asks for status.
class RoomInitializeStateCommand : public RoomCommand {
  public:
    void execute() override;
};

// "room_state_status": waits, then asks the server for the room's status (70).
class RoomStatusStateCommand : public RoomCommand {
  public:
    void execute() override;
};

// "room_state_waiting" and "room_state_joining": the waiting overlay.
class RoomWaitingStateCommand : public ioc::Command {
  public:
    void execute() override;
};
class RoomJoiningStateCommand : public ioc::Command {
  public:
    void execute() override;
};

// "room_state_status_success": removes the overlay and moves on to joining.
class RoomStatusSuccessCommand : public RoomCommand {
  public:
    void execute() override;
};

// "room_state_join": shows the join screen of the active view variant.
class RoomJoinStateCommand : public RoomCommand {
  public:
    void inject(ioc::Injector& injector) {
        RoomCommand::inject(injector);
        viewModel = injector.get<IViewModel>();
        mainUserModel = injector.tryGet<IMainUserModel>();
    }
    void execute() override;

    std::shared_ptr<IViewModel> viewModel;
    std::shared_ptr<IMainUserModel> mainUserModel;
};

// "room_state_error" and "show_error": stores the event's text and shows the
// room error screen.
class RoomErrorStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) {
        errorModel = injector.get<IRoomErrorModel>();
        viewModel = injector.get<IViewModel>();
    }
    void execute() override;

    std::shared_ptr<IRoomErrorModel> errorModel;
    std::shared_ptr<IViewModel> viewModel;
};

// "room_remove" (once): leaves the room. While the join is still unanswered
// the machine cannot enter room_leave, but the server may seat the player,
// so the leave work runs all the same; likewise in room_error after a wait
// that got no answer.
class RoomRemoveCommand : public RoomCommand {
  public:
    void inject(ioc::Injector& injector) {
        RoomCommand::inject(injector);
        deadline = injector.tryGet<RoomReplyDeadline>();
    }
    void execute() override;

    std::shared_ptr<RoomReplyDeadline> deadline;
};

// "room_state_joined": remembers the room in the saved login and clears the
// overlay and the join screen. A game's subclass runs this first.
class RoomJoinedStateCommand : public RoomCommand {
  public:
    void inject(ioc::Injector& injector) {
        RoomCommand::inject(injector);
        LoginItem = injector.get<protocol::LoginItem>();
        playerPrefs = injector.get<common::IPlayerPrefsService>();
    }
    void execute() override;

    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<common::IPlayerPrefsService> playerPrefs;
};

// "room_state_leave": forgets the saved room, sends the leave request (65)
// and dispatches "ROOM_STOP". A game's subclass runs its own steps first.
class RoomLeaveStateCommand : public RoomCommand {
  public:
    void inject(ioc::Injector& injector) {
        RoomCommand::inject(injector);
        LoginItem = injector.get<protocol::LoginItem>();
        playerPrefs = injector.get<common::IPlayerPrefsService>();
        mainUserModel = injector.tryGet<IMainUserModel>();
    }
    void execute() override;

    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<common::IPlayerPrefsService> playerPrefs;
    std::shared_ptr<IMainUserModel> mainUserModel;
};

}  // namespace quorva::common
