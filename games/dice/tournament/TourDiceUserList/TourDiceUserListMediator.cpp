/*
 * Supplies the contestants list with its models and its data. After starting the view it requests
 * the contestants, and each UPDATE of the list model makes the view rank and draw again. Close and
 * refresh come from the view as events and go on to the context after a click sound.
 */
#include "games/dice/tournament/TourDiceUserList/TourDiceUserListMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "games/dice/DiceViewModel.h"
#include "games/dice/models/DiceTourUserListModel.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

void TourDiceUserListMediator::inject(ioc::Injector& injector) {
    DiceStateModel = injector.tryGet<IDiceStateModel>();
    TourUserListModel = injector.tryGet<IDiceTourUserListModel>();
    MainUserModel = injector.tryGet<common::IMainUserModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
}

void TourDiceUserListMediator::onRegister() {
    using V = TourDiceUserListView;
    auto& v = view();
    v.DiceStateModel = DiceStateModel;
    v.DiceTourUserListModel = TourUserListModel;
    v.MainUserModel = MainUserModel;
    // Draws at once whatever the list model already holds, before the request below goes out.
    v.Init();
    auto& own = v.viewDispatcher();
    listen(own, V::CLOSE_CLICK_EVENT, [this] { OnClose(); });
    listen(own, V::REFRESH_CLICK_EVENT, [this] { OnRefresh(); });
    listen(dispatcher(), ioc::EventKeyView(DiceTourUserListModel::UPDATE),
           [this] { view().TourUserListUpdate(); });
    // Sent last, when the UPDATE listener is in place, so that even an answer during this dispatch
    // is heard.
    dispatcher().dispatch(ioc::keyOf(protocol::DiceOperationCode::TourUserList));
}

void TourDiceUserListMediator::OnClose() {
    click();
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(DiceViewModel::TourUserListPrefab));
}

void TourDiceUserListMediator::OnRefresh() {
    // The view has already checked the state before its event; here it is only logged, as 0
    // without a model.
    log::info("TourDiceUserListMediator:: refresh in state " +
              std::to_string(DiceStateModel ? DiceStateModel->GameState() : 0));
    click();
    dispatcher().dispatch(ioc::keyOf(protocol::DiceOperationCode::TourUserList));
}

void TourDiceUserListMediator::click() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

}  // namespace quorva::games::dice
