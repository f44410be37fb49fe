#pragma once

#include "platform/engine/Component.h"

namespace quorva::games::tienlen {

// Greys out the image on its object (a passed player's avatar, a beaten
// group) or restores it to plain white.
class BlurCanvasEffect final : public engine::Cloneable<BlurCanvasEffect> {
  public:
    static constexpr float kGrey = 0.3647059F;

    void SetBlur(bool isBlur);
};

}  // namespace quorva::games::tienlen
