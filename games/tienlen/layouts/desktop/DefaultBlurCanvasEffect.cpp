/*
 * Sets an opaque grey or white on the image beside it; an object without an image stays as it is.
 */
#include "games/tienlen/layouts/desktop/DefaultBlurCanvasEffect.h"

#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

void DefaultBlurCanvasEffect::SetBlur(bool isBlur) {
    if (auto* image = getComponent<ui::Image>()) {
        image->setColor(isBlur ? ui::Color{kGrey, kGrey, kGrey, 1} : ui::Color::white());
    }
}

}  // namespace quorva::games::tienlen
