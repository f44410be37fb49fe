#pragma once

#include <memory>

#include "games/dice/handlers/events/DiceEventHandler.h"
#include "games/dice/models/IDiceBetMoveHistoryModel.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceUserModel.h"

namespace quorva::games::dice {

// 160: a bet (103) with both dealers and the bettor (115); the box grows,
// an own bet updates the account and the own list; "bet_event" for every bet.
class DiceBetEventHandler : public DiceEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceEventHandler::inject(injector);
        diceDealerModel = injector.get<IDiceDealerModel>();
        diceItemModel = injector.get<IDiceItemModel>();
        diceUserModel = injector.get<IDiceUserModel>();
        diceBetMoveHistoryModel = injector.get<IDiceBetMoveHistoryModel>();
    }

    std::shared_ptr<IDiceDealerModel> diceDealerModel;
    std::shared_ptr<IDiceItemModel> diceItemModel;
    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceBetMoveHistoryModel> diceBetMoveHistoryModel;

  protected:
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::dice
