/*
 * Declares the handler that closes betting, with the clock and state models it needs. inject must
 * set both before Handle uses them.
 */
#pragma once

#include <memory>

#include "common/models/ICountDownClockModel.h"
#include "games/dice/handlers/events/DiceEventHandler.h"
#include "games/dice/models/IDiceStateModel.h"

namespace quorva::games::dice {

// 168: betting closes: the clock stopped, then state 4.
class DiceStopEventHandler : public DiceEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceEventHandler::inject(injector);
        // The name must match the play handler's, or the clock started there would run on.
        gameClockModel = injector.get<common::ICountDownClockModel>("game_clock");
        diceStateModel = injector.get<IDiceStateModel>();
    }

    std::shared_ptr<common::ICountDownClockModel> gameClockModel;
    std::shared_ptr<IDiceStateModel> diceStateModel;

  protected:
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::dice
