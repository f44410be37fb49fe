/*
 * Shows an effect and starts the wait that hides it again; a null image still shows the object.
 */
#include "games/tienlen/layouts/EffectShowing.h"

namespace quorva::games::tienlen {
namespace {

engine::Routine hideLater(engine::GameObject& object) {
    co_await engine::waitSeconds(EffectShowing::kShowSeconds);
    object.setActive(false);
}

}  // namespace

void EffectShowing::Apply(engine::Component& handler, ui::Image* effect, ui::SpritePtr sprite,
                          engine::RoutineHandle& hiding) {
    if (effect != nullptr) {
        effect->setSprite(std::move(sprite));
    }
    handler.gameObject().setActive(true);
    hiding.stop();
    // Under an inactive parent no wait starts, so the object stays switched on with no hide
    // pending.
    if (handler.gameObject().activeInHierarchy()) {
        hiding = handler.startRoutine(hideLater(handler.gameObject()));
    }
}

}  // namespace quorva::games::tienlen
