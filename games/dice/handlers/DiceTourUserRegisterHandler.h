#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "games/dice/handlers/DiceHandler.h"
#include "games/dice/models/IDiceUserModel.h"

namespace quorva::games::dice {

// 114: registers the player for the tournament; the reply sets the credit
// (72) and the bank (71) and announces "tour_register_success", or
// "tour_register_fail" with the server's text.
class DiceTourUserRegisterHandler : public DiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceHandler::inject(injector);
        diceUserModel = injector.get<IDiceUserModel>();
        bankModel = injector.get<common::IBankModel>();
    }
    void Execute() override;

    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<common::IBankModel> bankModel;
};

}  // namespace quorva::games::dice
