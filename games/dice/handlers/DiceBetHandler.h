#pragma once

#include <memory>

#include "games/dice/handlers/DiceHandler.h"
#include "games/dice/models/IDiceUserModel.h"

namespace quorva::games::dice {

// 100: sends the player's bet (103, a BetItem of the chosen box and
// percentage) while fewer than ten bets and moves were made in the game; a
// refused reply becomes an "error_message" row.
class DiceBetHandler : public DiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceHandler::inject(injector);
        diceUserModel = injector.get<IDiceUserModel>();
    }
    void Execute() override;

    std::shared_ptr<IDiceUserModel> diceUserModel;
};

}  // namespace quorva::games::dice
