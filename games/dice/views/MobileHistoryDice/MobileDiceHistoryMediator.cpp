/*
 * Joins the history screen to the room: the model looked up at injection goes to the view before
 * Init, which reads it to build the first list.
 */
#include "games/dice/views/MobileHistoryDice/MobileDiceHistoryMediator.h"

#include "games/dice/views/DiceViewKeys.h"

namespace quorva::games::dice {

void MobileDiceHistoryMediator::inject(ioc::Injector& injector) {
    diceHistoryModel = injector.tryGet<IDiceHistoryModel>();
}

void MobileDiceHistoryMediator::onRegister() {
    listen(dispatcher(), DiceViewKeys::STATE_CHANGE,
           [this](const std::int32_t& state) { view().StateChange(state); });
    view().diceHistoryModel = diceHistoryModel;
    view().Init();
}

}  // namespace quorva::games::dice
