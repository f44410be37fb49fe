/*
 * Opens the switcher by dispatching PrefabEvent::ADD with its prefab key on the room; the frame's
 * button and the stand-alone one share this path.
 */
#include "common/room_views/screens/GameFrameMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"

namespace quorva::common {

void OpenViewSwitcher(ioc::EventDispatcher& room) {
    room.dispatch(PrefabEvent::ADD, std::string(GameViewModel::GameViewSwitcherPrefab));
}

void GameFrameMediator::onRegister() {
    listen(view().viewDispatcher(), GameFrameView::CHANGE_VIEW_EVENT,
           [this] { OpenViewSwitcher(dispatcher()); });
    view().init();
}

}  // namespace quorva::common
