/*
 * Connects the lobby view to its models and turns its clicks into application events. The models
 * are handed over first because Init draws from them at once. Later clock, item and list events
 * each cause one redraw from the model concerned.
 */
#include "games/dice/tournament/TourDiceInitialize/TourDiceInitializeMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "games/dice/DiceViewModel.h"
#include "games/dice/models/DiceStartTourClockModel.h"
#include "games/dice/models/DiceTourModel.h"
#include "games/dice/models/DiceTourUserListModel.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

void TourDiceInitializeMediator::inject(ioc::Injector& injector) {
    TourModel = injector.tryGet<IDiceTourModel>();
    diceTourUserListModel = injector.tryGet<IDiceTourUserListModel>();
    // Fetched by name because the play clock is registered under the same interface.
    StartTourClockModel =
        injector.tryGet<common::ICountDownClockModel>(DiceStartTourClockModel::NAME);
    soundModel = injector.tryGet<common::ISoundModel>();
}

void TourDiceInitializeMediator::onRegister() {
    using V = TourDiceInitializeView;
    auto& v = view();
    v.TourModel = TourModel;
    v.TourClockModel = StartTourClockModel;
    v.DiceTourUserListModel = diceTourUserListModel;
    v.soundModel = soundModel;
    auto& d = dispatcher();
    listen(d, ioc::EventKeyView(V::START_CLOCK_UPDATE), [this] { view().ClockUpdate(); });
    auto& own = v.viewDispatcher();
    listen(own, V::REGISTER_CLICK_EVENT, [this] { OnRegisterClick(); });
    listen(own, V::REFRESH_CLICK_EVENT, [this] { OnRefresh(); });
    // Init resets the contestants to an empty list, so list updates are listened to only after it.
    v.Init();
    listen(d, ioc::EventKeyView(DiceTourModel::TOUR_ITEM_UPDATE),
           [this] { view().TourItemUpdate(); });
    listen(d, ioc::EventKeyView(DiceTourUserListModel::UPDATE),
           [this] { view().TourUserListUpdate(); });
}

void TourDiceInitializeMediator::OnRegisterClick() {
    click();
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(DiceViewModel::TourUserRegisterPrefab));
}

// Serves two buttons: the view raises the same event when the contestants panel is unfolded and
// when refresh is pressed.
void TourDiceInitializeMediator::OnRefresh() {
    click();
    dispatcher().dispatch(ioc::keyOf(protocol::DiceOperationCode::TourUserList));
}

// Without a sound model the click is silent and the action that called this still goes ahead.
void TourDiceInitializeMediator::click() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

}  // namespace quorva::games::dice
