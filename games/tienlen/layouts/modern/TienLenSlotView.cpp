#include "games/tienlen/layouts/modern/TienLenSlotView.h"

namespace quorva::games::tienlen {

engine::Routine TienLenSlotView::_applyCardEffect() {
    const engine::Ref<ui::Image> effect = Effect;
    if (effect && !effect->gameObject().activeSelf()) {
        effect->gameObject().setActive(true);
    }
    co_await engine::waitSeconds(kHighlightSeconds);
    if (effect) {
        effect->gameObject().setActive(false);
    }
}

}  // namespace quorva::games::tienlen
