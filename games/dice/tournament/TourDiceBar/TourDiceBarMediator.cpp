/*
 * Connects the tournament bar's view to the models and the shared dispatcher. Clicks arrive from
 * the view's own dispatcher and go out as requests to add a prefab, while clock and tournament
 * updates arrive from the shared one and refresh the view. The models must be injected before
 * registration, which copies their pointers into the view.
 */
#include "games/dice/tournament/TourDiceBar/TourDiceBarMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "games/dice/DiceViewModel.h"
#include "games/dice/models/DicePlayTourClockModel.h"
#include "games/dice/models/DiceTourModel.h"
#include "games/dice/tournament/TourDiceBar/TourDiceClockView.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

void TourDiceBarMediator::inject(ioc::Injector& injector) {
    DiceStateModel = injector.tryGet<IDiceStateModel>();
    // The clock is asked for by name as well as by type, which picks the play clock out of those
    // sharing the interface.
    TourClockModel = injector.tryGet<common::ICountDownClockModel>(DicePlayTourClockModel::NAME);
    UserModel = injector.tryGet<common::IMainUserModel>();
    TourModel = injector.tryGet<IDiceTourModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
}

void TourDiceBarMediator::onRegister() {
    using V = TourDiceBarView;
    auto& v = view();
    // The view gets its models before Init runs, so Init can already use them.
    v.TourClockModel = TourClockModel;
    v.UserModel = UserModel;
    v.TourModel = TourModel;
    v.Init();
    auto& own = v.viewDispatcher();
    listen(own, V::SETTING_BUTTON_CLICK_EVENT, [this] { OnSetting(); });
    listen(own, V::USER_LIST_BUTTON_CLICK_EVENT, [this] { OnUserList(); });
    auto& d = dispatcher();
    listen(d, ioc::EventKeyView(TourDiceClockView::PLAY_CLOCK_UPDATE),
           [this] { view().ClockUpdate(); });
    listen(d, ioc::EventKeyView(DiceTourModel::TOUR_ITEM_UPDATE), [this] {
        log::info("Tour_Item_Update");
        view().TourItemUpdate();
    });
}

void TourDiceBarMediator::OnSetting() {
    log::info("OnSetting");
    // The state is read at each click: a waiting tournament opens the set-up form, any other state
    // the controls. Without a state model the controls open too.
    const bool waiting =
        DiceStateModel &&
        DiceStateModel->GameState() == static_cast<std::int32_t>(DiceStateCode::state_tour_waiting);
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(waiting ? DiceViewModel::TourSettingPrefab
                                              : DiceViewModel::TourControllerPrefab));
}

void TourDiceBarMediator::OnUserList() {
    log::info("OnUserList");
    // A missing sound model costs only the click sound; the list is still requested.
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
    dispatcher().dispatch(common::PrefabEvent::ADD, std::string(DiceViewModel::TourUserListPrefab));
}

}  // namespace quorva::games::dice
