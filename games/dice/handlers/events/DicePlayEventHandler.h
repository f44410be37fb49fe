/*
 * Declares the handler that opens betting and holds the models it writes. inject must run before
 * Handle, which uses the pointers without a null test.
 */
#pragma once

#include <memory>

#include "common/models/ICountDownClockModel.h"
#include "games/dice/handlers/events/DiceEventHandler.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "games/dice/models/IDiceSettingModel.h"
#include "games/dice/models/IDiceStateModel.h"

namespace quorva::games::dice {

// 167: betting opens: both dealers, the new table setting (128), the
// activity board pruned, state 3, then the betting clock started.
class DicePlayEventHandler : public DiceEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        // This inject stands in for the base one, whose members are set only because it is called
        // here.
        DiceEventHandler::inject(injector);
        diceDealerModel = injector.get<IDiceDealerModel>();
        diceSettingModel = injector.get<IDiceSettingModel>();
        diceMessageModel = injector.get<IDiceMessageModel>();
        diceStateModel = injector.get<IDiceStateModel>();
        // The clock is looked up by name as well as type; the stop handler uses the same name, and
        // the two must agree.
        gameClockModel = injector.get<common::ICountDownClockModel>("game_clock");
    }

    std::shared_ptr<IDiceDealerModel> diceDealerModel;
    std::shared_ptr<IDiceSettingModel> diceSettingModel;
    std::shared_ptr<IDiceMessageModel> diceMessageModel;
    std::shared_ptr<IDiceStateModel> diceStateModel;
    std::shared_ptr<common::ICountDownClockModel> gameClockModel;

  protected:
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::dice
