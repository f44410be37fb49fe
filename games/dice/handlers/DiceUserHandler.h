#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "games/dice/handlers/DiceHandler.h"
#include "games/dice/models/IDiceUserModel.h"

namespace quorva::games::dice {

// 104: asks for the player's own account at the table (key 116 the user
// key); the reply's DiceUserItem (115) is stored, then 103 follows. A refused
// or malformed reply ends the join road (DiceJoinRoad).
class DiceUserHandler : public DiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceHandler::inject(injector);
        mainUserModel = injector.tryGet<common::IMainUserModel>();
        diceUserModel = injector.get<IDiceUserModel>();
    }
    void Execute() override;

    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<IDiceUserModel> diceUserModel;
};

}  // namespace quorva::games::dice
