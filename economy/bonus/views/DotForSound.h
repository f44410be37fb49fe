#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::economy {

// A dot of the wheel; it holds its picture and makes no sound.
class DotForSound : public ui::View<DotForSound> {
  public:
    void onStart() override {
        if (!Sprite) {
            Sprite = gameObject().getComponent<ui::Image>();
        }
    }

    engine::Ref<ui::Image> Sprite;
};

}  // namespace quorva::economy
