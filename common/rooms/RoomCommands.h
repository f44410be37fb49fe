#pragma once

#include <memory>

#include "common/context/ContextViewObject.h"
#include "common/lifecycle/ModuleStateCommands.h"
#include "common/models/IMainUserModel.h"
#include "common/rooms/RoomChatModel.h"
#include "common/rooms/RoomCommand.h"
#include "common/rooms/RoomModels.h"
#include "common/views/IViewModel.h"

// Commands through which games, room screens and other contexts act on a room.
namespace quorva::common {

// "show_buyin" with an optional 64-bit credit.
class RoomShowBuyInCommand : public ioc::Command {
  public:
    // Game types stored for the card games' rooms; -1 for any other room.
    static constexpr std::int32_t TexasHoldem = 8;
    static constexpr std::int32_t TienLen = 5;

    void inject(ioc::Injector& injector) {
        contextView = injector.get<ContextViewObject>();
        viewModel = injector.get<IViewModel>();
        buyInModel = injector.get<IRoomBuyInModel>();
    }
    void execute() override;

    std::shared_ptr<ContextViewObject> contextView;
    std::shared_ptr<IViewModel> viewModel;
    std::shared_ptr<IRoomBuyInModel> buyInModel;

  private:
    std::int32_t gameType() const;
};

// "hide_buyin".
class RoomHideBuyInCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { viewModel = injector.get<IViewModel>(); }
    void execute() override;

    std::shared_ptr<IViewModel> viewModel;
};

// "play_gift" with a PlayGiftItem.
class RoomPlayGiftCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) {
        giftModel = injector.get<IRoomGiftModel>();
        mainUserModel = injector.tryGet<IMainUserModel>();
    }
    void execute() override;

    std::shared_ptr<IRoomGiftModel> giftModel;
    std::shared_ptr<IMainUserModel> mainUserModel;
};

// "public_message" with a lobby ChatItem.
class RoomPublicChatCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { roomChatModel = injector.get<IRoomChatModel>(); }
    void execute() override;

    std::shared_ptr<IRoomChatModel> roomChatModel;
};

// "room_remove_by_type" with a server kind in any integer width: ends the
// room when it is of that kind.
class RoomRemoveByTypeCommand : public RoomCommand {
  public:
    void execute() override;
};

// "context_destroy_all_room": ends the room.
class RoomDestroyCommand : public ioc::Command {
  public:
    void execute() override;
};

// Bound by no context: shows the active variant's loading screen.
class RoomLoadingStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { viewModel = injector.get<IViewModel>(); }
    void execute() override;

    std::shared_ptr<IViewModel> viewModel;
};

// Bound by no context: asks for the room's status.
class RoomLoadingAssetCompleted : public RoomCommand {
  public:
    void execute() override;
};

// Bound by no context: the module's configuration-completed step.
class RoomConfigCompletedCommand : public ModuleLoadConfigCompletedCommand {
  public:
    void execute() override;
};

}  // namespace quorva::common
