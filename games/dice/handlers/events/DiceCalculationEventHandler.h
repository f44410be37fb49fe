#pragma once

#include <memory>

#include "games/dice/handlers/events/DiceEventHandler.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/models/IDiceWinModel.h"

namespace quorva::games::dice {

// 173: the settlement: both dealers, the win list (123) stored sorted by
// TotalWin, "event_user_win" per item in the server's order (own items set
// the credit), then state 9.
class DiceCalculationEventHandler : public DiceEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceEventHandler::inject(injector);
        diceDealerModel = injector.get<IDiceDealerModel>();
        diceWinModel = injector.get<IDiceWinModel>();
        diceUserModel = injector.get<IDiceUserModel>();
        diceStateModel = injector.get<IDiceStateModel>();
    }

    std::shared_ptr<IDiceDealerModel> diceDealerModel;
    std::shared_ptr<IDiceWinModel> diceWinModel;
    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceStateModel> diceStateModel;

  protected:
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::dice
