#pragma once

#include <memory>

#include "games/dice/views/MobileHistoryDice/MobileHistoryDiceView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// Rebuilds the result history at set-up and at each settlement.
class MobileDiceHistoryMediator : public ioc::MediatorFor<MobileHistoryDiceView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceHistoryModel> diceHistoryModel;
};

}  // namespace quorva::games::dice
