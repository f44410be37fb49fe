/*
 * Links the activity board to the message model's change events. Each list has its own event and
 * is refreshed separately, while a removal refreshes both.
 */
#include "games/dice/views/MobileDiceMessageBoard/MobileDiceMessageBoardMediator.h"

#include "games/dice/DiceEvent.h"
#include "games/dice/models/DiceMessageModel.h"

namespace quorva::games::dice {

void MobileDiceMessageBoardMediator::inject(ioc::Injector& injector) {
    diceMessageModel = injector.tryGet<IDiceMessageModel>();
    diceUserModel = injector.tryGet<IDiceUserModel>();
    diceBetMoveHistoryModel = injector.tryGet<IDiceBetMoveHistoryModel>();
    diceSettingModel = injector.tryGet<IDiceSettingModel>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
}

void MobileDiceMessageBoardMediator::onRegister() {
    auto& v = view();
    v.diceMessageModel = diceMessageModel;
    v.diceUserModel = diceUserModel;
    v.diceBetMoveHistoryModel = diceBetMoveHistoryModel;
    v.diceSettingModel = diceSettingModel;
    v.roomSoundModel = roomSoundModel;
    auto& d = dispatcher();
    listen(d, ioc::EventKeyView(DiceMessageModel::EVENT_UPDATE_ALL),
           [this] { view().UpdateAll(); });
    listen(d, ioc::EventKeyView(DiceMessageModel::EVENT_UPDATE_MY), [this] { view().UpdateMy(); });
    listen(d, ioc::EventKeyView(DiceMessageModel::EVENT_REMOVE_ALL), [this] {
        view().UpdateAll();
        view().UpdateMy();
    });
    // An event without a string payload still adds a row, with empty text.
    listen(d, ioc::EventKeyView(DiceEvent::ERROR_MESSAGE.name()), [this](const ioc::Event& e) {
        const auto* text = e.dataAs<std::string>();
        view().ErrorMessage(text != nullptr ? *text : std::string());
    });
    // Runs after the models are handed over, because init takes the starting row counts from
    // diceMessageModel; without it both lists would begin empty.
    v.init();
}

}  // namespace quorva::games::dice
