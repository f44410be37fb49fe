/*
 * Tints the image by overwriting its colour, so an earlier tint is lost; without an image nothing
 * happens.
 */
#include "games/tienlen/views/objects/BlurCanvasEffect.h"

#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

void BlurCanvasEffect::SetBlur(bool isBlur) {
    if (auto* image = getComponent<ui::Image>()) {
        image->setColor(isBlur ? ui::Color{kGrey, kGrey, kGrey, 1} : ui::Color::white());
    }
}

}  // namespace quorva::games::tienlen
