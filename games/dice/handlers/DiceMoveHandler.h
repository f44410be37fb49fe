#pragma once

#include <memory>

#include "games/dice/handlers/DiceHandler.h"
#include "games/dice/models/IDiceUserModel.h"

namespace quorva::games::dice {

// 101: sends the player's move (104, a MoveItem) while fewer than ten bets
// and moves were made and the credit is at least 2,000,000; a refused reply
// becomes an "error_message" row.
class DiceMoveHandler : public DiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceHandler::inject(injector);
        diceUserModel = injector.get<IDiceUserModel>();
    }
    void Execute() override;

    std::shared_ptr<IDiceUserModel> diceUserModel;
};

}  // namespace quorva::games::dice
