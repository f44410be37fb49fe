#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "games/slots/handlers/SlotHandler.h"
#include "games/slots/models/SlotUserModel.h"

namespace quorva::games::slots {

// 101: asks for the player's state in the room with the own user key; a
// good reply updates the player and asks for the status of the own machine.
class SlotUserHandler : public SlotHandler {
  public:
    void inject(ioc::Injector& injector) {
        SlotHandler::inject(injector);
        SlotUserModel = injector.get<ISlotUserModel>();
        userModel = injector.tryGet<common::IMainUserModel>();
    }
    void Execute() override;

    std::shared_ptr<ISlotUserModel> SlotUserModel;
    std::shared_ptr<common::IMainUserModel> userModel;
};

}  // namespace quorva::games::slots
