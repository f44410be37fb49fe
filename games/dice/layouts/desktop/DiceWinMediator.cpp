/*
 * Runs the desktop win view's mediator: fetches its models, starts the view on registration and
 * logs both ends of its life. The state listener has an empty body, so a state change does nothing
 * here.
 */
#include "games/dice/layouts/desktop/DiceWinMediator.h"

#include "games/dice/DiceEvent.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceWinMediator::inject(ioc::Injector& injector) {
    diceModel = injector.tryGet<IDiceStateModel>();
    diceUserModel = injector.tryGet<IDiceUserModel>();
    diceItemModel = injector.tryGet<IDiceItemModel>();
}

void DiceWinMediator::onRegister() {
    log::info("DiceWinMediator OnRegister");
    listen(dispatcher(), DiceEvent::STATE_CHANGE, [] {});
    view().init();
}

void DiceWinMediator::onRemove() {
    log::info("DiceWinMediator OnRemove");
}

}  // namespace quorva::games::dice
