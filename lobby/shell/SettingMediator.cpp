/*
 * Gives the settings view its models, answers its close and log-out events, and starts it last;
 * both events end in close(), which asks for the screen's removal.
 */
#include "lobby/shell/SettingMediator.h"

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void SettingMediator::inject(ioc::Injector& injector) {
    ViewModel = injector.get<common::IViewModel>();
    SoundModel = injector.get<common::ISoundModel>();
    MSM = injector.get<common::IMainStateMachine>();
    SettingModel = injector.get<common::ISettingModel>();
}

void SettingMediator::onRegister() {
    // Init() reads both models for the first slider and toggle positions, so they are set before
    // it runs.
    view().soundModel = SoundModel;
    view().SettingModel = SettingModel;
    listen(view().viewDispatcher(), SettingView::CLOSE_EVENT, [this] {
        log::info("CloseClick");
        close();
    });
    listen(view().viewDispatcher(), SettingView::CLICK_LOGOUT_EVENT, [this] {
        MSM->StateFire(common::MainTrigger::state_logout);
        close();
    });
    view().Init();
}

void SettingMediator::close() {
    // A tracked item is removed as itself; without one, the prefab's name has to do.
    const auto item = ViewModel->PrefabItem(std::string(common::MainScreenNames::SettingPrefab));
    if (item) {
        dispatcher().dispatch(common::PrefabEvent::REMOVE_ITEM, *item);
    } else {
        dispatcher().dispatch(common::PrefabEvent::REMOVE,
                              std::string(common::MainScreenNames::SettingPrefab));
    }
}

}  // namespace quorva::lobby
