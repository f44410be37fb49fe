#pragma once

#include <memory>
#include <string_view>

#include "common/models/IMainUserModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"
#include "social/friends/statemachine/IFriendStateMachine.h"

namespace quorva::social {

// Runs once after the module's packs are loaded: marks the player's key as a
// secret of the log, attaches the screen-flow controller by "view_add" and
// fires state_initialize.
class StartCommand : public ioc::Command {
  public:
    static constexpr std::string_view CONTROLLER_NAME = "FriendViewController";
    static constexpr std::string_view CONTROLLER_SCRIPT =
        "Assets.Quorva.FriendModule.Views.MobileView.MobileFriendViewController";

    void inject(ioc::Injector& injector) {
        FSM = injector.get<IFriendStateMachine>();
        MainUserModel = injector.tryGet<common::IMainUserModel>();
    }
    void execute() override;

    std::shared_ptr<IFriendStateMachine> FSM;
    std::shared_ptr<common::IMainUserModel> MainUserModel;
};

}  // namespace quorva::social
