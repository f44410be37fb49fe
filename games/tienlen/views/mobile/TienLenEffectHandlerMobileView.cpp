/*
 * Shows a sprite on the effect image and, while the handler is active in the hierarchy, starts a
 * routine that hides it again.
 */
#include "games/tienlen/views/mobile/TienLenEffectHandlerMobileView.h"

namespace quorva::games::tienlen {

void TienLenEffectHandlerMobileView::ApplyEffect(ui::SpritePtr effect) {
    if (!Effect) {
        return;
    }
    Effect->setSprite(std::move(effect));
    Effect->gameObject().setActive(true);
    if (gameObject().activeInHierarchy()) {
        startRoutine(ShowEffect());
    }
}

engine::Routine TienLenEffectHandlerMobileView::ShowEffect() {
    co_await engine::waitSeconds(kShowSeconds);
    // The image can be gone by the end of the wait.
    if (Effect) {
        Effect->gameObject().setActive(false);
    }
}

}  // namespace quorva::games::tienlen
