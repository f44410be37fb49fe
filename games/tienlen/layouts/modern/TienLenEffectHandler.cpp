/*
 * Passes the sprite, image and pending hide routine to the shared EffectShowing, which does the
 * work.
 */
#include "games/tienlen/layouts/modern/TienLenEffectHandler.h"

#include "games/tienlen/layouts/EffectShowing.h"

namespace quorva::games::tienlen {

void TienLenEffectHandler::ApplyEffect(ui::SpritePtr effect) {
    EffectShowing::Apply(*this, Effect.get(), std::move(effect), hiding_);
}

}  // namespace quorva::games::tienlen
