/*
 * Passes the injected models to the level view, starts it, and turns its close event into a REMOVE
 * request.
 */
#include "lobby/shell/LevelMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"

namespace quorva::lobby {

void LevelMediator::inject(ioc::Injector& injector) {
    bankModel = injector.get<common::IBankModel>();
    soundModel = injector.get<common::ISoundModel>();
}

void LevelMediator::onRegister() {
    // The bank must be set before Init, which reads it once; set later, its values would not show.
    view().bankModel = bankModel;
    view().soundModel = soundModel;
    view().Init();
    listen(view().viewDispatcher(), LevelView::CLICK_CLOSE_EVENT, [this] {
        dispatcher().dispatch(common::PrefabEvent::REMOVE,
                              std::string(common::MainScreenNames::LevelPrefab));
    });
}

}  // namespace quorva::lobby
