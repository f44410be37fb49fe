#pragma once

#include "platform/engine/Component.h"

namespace quorva::games::tienlen {

// Greys the image of its object (93/255 on red, green and blue) or makes it
// plain white again.
class DefaultBlurCanvasEffect final : public engine::Cloneable<DefaultBlurCanvasEffect> {
  public:
    static constexpr float kGrey = 93.0F / 255.0F;

    void SetBlur(bool isBlur);
};

}  // namespace quorva::games::tienlen
