/*
 * Passes the new sprite, the Effect reference and the hiding_ state on to EffectShowing::Apply,
 * which does the work.
 */
#include "games/tienlen/layouts/desktop/DefaultTienLenEffectHandler.h"

#include "games/tienlen/layouts/EffectShowing.h"

namespace quorva::games::tienlen {

void DefaultTienLenEffectHandler::ApplyEffect(ui::SpritePtr effect) {
    EffectShowing::Apply(*this, Effect.get(), std::move(effect), hiding_);
}

}  // namespace quorva::games::tienlen
