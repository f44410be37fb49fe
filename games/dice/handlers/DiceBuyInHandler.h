#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "games/dice/handlers/DiceHandler.h"
#include "games/dice/models/IDiceUserModel.h"

namespace quorva::games::dice {

// 71 with the amount (a positive integer): buys table credit. The reply sets
// the credit (72) before the bank (71) and "hide_buyin"; a refusal shows the
// server's text and dispatches "buyin_fail".
class DiceBuyInHandler : public DiceHandler {
  public:
    static constexpr std::string_view UNREADABLE = "The buy-in answer could not be read.";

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
