#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

// The modern table's timed effect image: ApplyEffect shows the sprite and
// hides the handler's object 3 s after the latest call.
class TienLenEffectHandler final : public ui::View<TienLenEffectHandler> {
  public:
    void ApplyEffect(ui::SpritePtr effect);

    engine::Ref<ui::Image> Effect;

  private:
    engine::NotCopied<engine::RoutineHandle> hiding_;
};

}  // namespace quorva::games::tienlen
