#pragma once

#include <memory>

#include "games/dice/handlers/events/DiceEventHandler.h"
#include "games/dice/models/IDiceBetMoveHistoryModel.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"

namespace quorva::games::dice {

// 165: a new game waits for its dealer: state 1, then the own account, the
// boxes and the own bet and move lists cleared.
class DiceWaitForDealerEventHandler : public DiceEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceEventHandler::inject(injector);
        diceStateModel = injector.get<IDiceStateModel>();
        diceUserModel = injector.get<IDiceUserModel>();
        diceItemModel = injector.get<IDiceItemModel>();
        diceBetMoveHistoryModel = injector.get<IDiceBetMoveHistoryModel>();
    }

    std::shared_ptr<IDiceStateModel> diceStateModel;
    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceItemModel> diceItemModel;
    std::shared_ptr<IDiceBetMoveHistoryModel> diceBetMoveHistoryModel;

  protected:
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::dice
