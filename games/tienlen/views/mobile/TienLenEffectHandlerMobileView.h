#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

// The table's timed effect image: each ApplyEffect shows the sprite and hides
// the image 3 seconds after that call (every call runs its own routine).
class TienLenEffectHandlerMobileView final : public ui::View<TienLenEffectHandlerMobileView> {
  public:
    static constexpr float kShowSeconds = 3;

    void ApplyEffect(ui::SpritePtr effect);

    engine::Ref<ui::Image> Effect;

  private:
    engine::Routine ShowEffect();
};

}  // namespace quorva::games::tienlen
