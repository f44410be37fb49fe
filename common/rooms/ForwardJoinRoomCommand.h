#pragma once

#include <memory>
#include <string_view>

#include "common/context/IContextModel.h"
#include "common/context/IModuleModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// "room_forward_join" with a RoomItem: enters that room from any context.
// The game module is looked up first, so a room whose game is not in the
// module list leaves the current rooms open and tells the player.
class ForwardJoinRoomCommand : public ioc::Command {
  public:
    static constexpr std::string_view ALREADY_JOINED = "Already join room.";
    static constexpr std::string_view NO_GAME = "This room cannot be opened right now.";

    void inject(ioc::Injector& injector) {
        moduleModel = injector.get<IModuleModel>();
        MSM = injector.get<common::IMainStateMachine>();
        contextModel = injector.get<IContextModel>();
    }
    void execute() override;

    std::shared_ptr<IModuleModel> moduleModel;
    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<IContextModel> contextModel;
};

}  // namespace quorva::common
