/*
 * Hands the models to the win view and ties it to SHOW_WIN_INFO. The event brings no data: the
 * view reads the win list, dealers and game id from the models when its routine runs, so they must
 * be set beforehand.
 */
#include "games/dice/views/MobileDiceWin/MobileDiceWinMediator.h"

#include "games/dice/DiceEvent.h"

namespace quorva::games::dice {

void MobileDiceWinMediator::inject(ioc::Injector& injector) {
    diceWinModel = injector.tryGet<IDiceWinModel>();
    diceMsgModel = injector.tryGet<IDiceMessageModel>();
    diceSettingModel = injector.tryGet<IDiceSettingModel>();
    diceDealerModel = injector.tryGet<IDiceDealerModel>();
    diceUserModel = injector.tryGet<IDiceUserModel>();
}

void MobileDiceWinMediator::onRegister() {
    auto& v = view();
    v.diceWinModel = diceWinModel;
    v.diceMsgModel = diceMsgModel;
    v.diceSettingModel = diceSettingModel;
    v.diceDealerModel = diceDealerModel;
    v.diceUserModel = diceUserModel;
    v.Init();
    listen(dispatcher(), DiceEvent::SHOW_WIN_INFO, [this] { view().ShowWinInfo(); });
}

}  // namespace quorva::games::dice
