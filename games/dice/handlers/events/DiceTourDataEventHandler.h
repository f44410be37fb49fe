#pragma once

#include <memory>

#include "games/dice/handlers/events/DiceEventHandler.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceTourModel.h"
#include "games/dice/models/IDiceUserModel.h"

namespace quorva::games::dice {

// 180: the tournament's state (125, kept as a number) and item (124); in
// state 17 the own account is reset to no credit.
class DiceTourDataEventHandler : public DiceEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceEventHandler::inject(injector);
        diceStateModel = injector.get<IDiceStateModel>();
        diceUserModel = injector.get<IDiceUserModel>();
        diceTourModel = injector.get<IDiceTourModel>();
    }

    std::shared_ptr<IDiceStateModel> diceStateModel;
    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceTourModel> diceTourModel;

  protected:
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::dice
