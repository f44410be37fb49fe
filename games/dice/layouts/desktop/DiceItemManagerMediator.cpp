/*
 * Passes the room's models to the view of the eight boxes and turns room events into calls on it.
 * Bets and moves travel with their record, while state and selection changes carry nothing here
 * and make the view read its models again.
 */
#include "games/dice/layouts/desktop/DiceItemManagerMediator.h"

#include "games/dice/DiceEvent.h"
#include "games/dice/models/DiceUserModel.h"

namespace quorva::games::dice {

void DiceItemManagerMediator::inject(ioc::Injector& injector) {
    diceStateModel = injector.tryGet<IDiceStateModel>();
    diceUserModel = injector.tryGet<IDiceUserModel>();
    diceItemModel = injector.tryGet<IDiceItemModel>();
    diceWinModel = injector.tryGet<IDiceWinModel>();
    betMoveModel = injector.tryGet<IDiceBetMoveHistoryModel>();
}

void DiceItemManagerMediator::onRegister() {
    auto& v = view();
    v.diceUserModel = diceUserModel;
    v.diceWinModel = diceWinModel;
    v.diceStateModel = diceStateModel;
    v.betMoveModel = betMoveModel;
    auto& d = dispatcher();
    listen(d, DiceEvent::STATE_CHANGE, [this] { view().StateChange(); });
    listen(d, DiceEvent::BET_EVENT, [this](const BetItem& bet) { view().OnBet(bet); });
    listen(d, DiceEvent::MOVE_EVENT, [this](const MoveItem& move) { view().OnMove(move); });
    listen(d, ioc::EventKeyView(DiceUserModel::UPDATE_LOCAL_ITEM),
           [this] { view().UpdateUserLocalItemView(); });
    // init reads the state and the bet history straight away, so it has to follow the model
    // assignments above.
    v.init();
}

}  // namespace quorva::games::dice
