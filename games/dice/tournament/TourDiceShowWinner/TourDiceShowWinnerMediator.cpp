/*
 * Hands both models to the winners' view and lets it draw, then answers its contestants button by
 * adding the list's prefab.
 */
#include "games/dice/tournament/TourDiceShowWinner/TourDiceShowWinnerMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "games/dice/DiceViewModel.h"

namespace quorva::games::dice {

void TourDiceShowWinnerMediator::inject(ioc::Injector& injector) {
    TourModel = injector.tryGet<IDiceTourModel>();
    DiceTourUserListModel = injector.tryGet<IDiceTourUserListModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
}

void TourDiceShowWinnerMediator::onRegister() {
    auto& v = view();
    // Init reads the tournament item right away, so the models have to be in the view before that
    // call.
    v.TourModel = TourModel;
    v.DiceTourUserListModel = DiceTourUserListModel;
    listen(v.viewDispatcher(), TourDiceShowWinnerView::USER_LIST_BUTTON_CLICK_EVENT,
           [this] { OnUserList(); });
    v.Init();
}

void TourDiceShowWinnerMediator::OnUserList() {
    // The sound is optional; the list opens without it.
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
    dispatcher().dispatch(common::PrefabEvent::ADD, std::string(DiceViewModel::TourUserListPrefab));
}

}  // namespace quorva::games::dice
