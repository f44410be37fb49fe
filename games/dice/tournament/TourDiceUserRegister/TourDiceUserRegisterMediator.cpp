/*
 * Connects the registration pop-up with the rest of the table: it hands the view its models, turns
 * the view's clicks into dispatches, and turns the outcome of a registration into a close or an
 * error text. inject has to run before onRegister, which copies the injected pointers into the
 * view.
 */
#include "games/dice/tournament/TourDiceUserRegister/TourDiceUserRegisterMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "games/dice/DiceEvent.h"
#include "games/dice/DiceViewModel.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

void TourDiceUserRegisterMediator::inject(ioc::Injector& injector) {
    RoomItem = injector.tryGet<protocol::RoomItem>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
    TourModel = injector.tryGet<IDiceTourModel>();
    DiceUserModel = injector.tryGet<IDiceUserModel>();
    DiceStateModel = injector.tryGet<IDiceStateModel>();
}

void TourDiceUserRegisterMediator::onRegister() {
    using V = TourDiceUserRegisterView;
    auto& v = view();
    v.TourModel = TourModel;
    v.DiceUserModel = DiceUserModel;
    v.DiceStateModel = DiceStateModel;
    if (RoomItem) {
        v.roomItem = *RoomItem;
    }
    auto& own = v.viewDispatcher();
    listen(own, V::REGISTER_TOUR_CLICK_EVENT, [this] { OnRegisterTour(); });
    listen(own, V::CLOSE_CLICK_EVENT, [this] { OnClose(); });
    auto& d = dispatcher();
    listen(d, DiceEvent::TOUR_REGISTER_SUCCESS.key(), [this] { OnClose(); });
    listen(d, DiceEvent::TOUR_REGISTER_FAIL.key(), [this](const ioc::Event& e) {
        const auto* text = e.dataAs<std::string>();
        // The text is null when the event carries no string. Error still runs then, with an empty
        // text, because the cover has to come off.
        if (text == nullptr) {
            log::warning("TourDiceUserRegisterMediator:: a refusal without a text");
        }
        view().Error(text != nullptr ? *text : std::string());
    });
    // Runs last, since Init draws at once from the models handed over above.
    v.Init();
}

void TourDiceUserRegisterMediator::OnRegisterTour() {
    log::info("TourDiceUserRegisterMediator onBuyIn:: ");
    // The cover goes up before the dispatch, so a refusal that arrives during the dispatch can
    // still take it away.
    view().ShowCover();
    click();
    dispatcher().dispatch(ioc::keyOf(protocol::DiceOperationCode::TourUserRegister));
}

// Also runs when a registration succeeds, so the click sound is played then too.
void TourDiceUserRegisterMediator::OnClose() {
    click();
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(DiceViewModel::TourUserRegisterPrefab));
}

void TourDiceUserRegisterMediator::click() {
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

}  // namespace quorva::games::dice
