#pragma once

#include <memory>

#include "games/dice/models/IDiceUserModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::dice {

// "action_switch_bet_move_mode": toggles bet and move mode; back in bet mode
// an unfinished move pair gives way to the last complete one.
class DiceSwitchBetMoveCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { diceUserModel = injector.get<IDiceUserModel>(); }
    void execute() override;

    std::shared_ptr<IDiceUserModel> diceUserModel;
};

}  // namespace quorva::games::dice
