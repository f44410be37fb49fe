/*
 * Hands the view its sound model, starts it, and turns its close event into a REMOVE request that
 * carries the screen's prefab name.
 */
#include "lobby/shell/AchievementMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"

namespace quorva::lobby {

void AchievementMediator::onRegister() {
    view().soundModel = soundModel;
    view().Init();
    listen(view().viewDispatcher(), AchievementView::CLICK_CLOSE_EVEN, [this] {
        dispatcher().dispatch(common::PrefabEvent::REMOVE,
                              std::string(common::MainScreenNames::AchievementPrefab));
    });
}

}  // namespace quorva::lobby
