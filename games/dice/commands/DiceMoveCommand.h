#pragma once

#include <memory>

#include "games/dice/models/IDiceUserModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::dice {

// "action_move" with a box code (8-bit): picks the source, then the target
// box of a move in move mode and sends the move (101) once both are held.
// Bet mode and data that is no box code 1 to 8 change nothing.
class DiceMoveCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { diceUserModel = injector.get<IDiceUserModel>(); }
    void execute() override;

    std::shared_ptr<IDiceUserModel> diceUserModel;
};

}  // namespace quorva::games::dice
