/*
 * Gives the view its variants and picture source before init() loads the list, then turns the
 * view's events into room events. The view gets only a raw pointer to the pictures, so the
 * shared_ptr held here keeps them alive.
 */
#include "common/room_views/screens/GameViewSwitcherMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"

namespace quorva::common {

void GameViewSwitcherMediator::inject(ioc::Injector& injector) {
    gameViewModel = injector.tryGet<IViewModel>();
    builtinPictures = injector.tryGet<ui::SpriteSource>();
}

void GameViewSwitcherMediator::onRegister() {
    if (gameViewModel) {
        view().Views = gameViewModel->Views();
    }
    view().builtinPictures = builtinPictures.get();
    listen(view().viewDispatcher(), GameViewSwitcherView::CLICK_CLOSE_EVENT, [this] { close(); });
    listen(view().viewDispatcher(), GameViewSwitcherView::CLICK_CHANGE_EVENT,
           [this](const protocol::ViewItem& chosen) {
               // Copied because chosen can refer to the pressed cell's own item, which may be
               // destroyed along with the switcher in close().
               const protocol::ViewItem item = chosen;  // the switcher goes first
               close();
               dispatcher().dispatch(GameEvent::CHANGE_VIEW, item);
           });
    view().init();
}

void GameViewSwitcherMediator::close() {
    dispatcher().dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::GameViewSwitcherPrefab));
}

}  // namespace quorva::common
