#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::economy {

// A lamp picture with no behaviour.
class LightBold : public ui::View<LightBold> {
  public:
    engine::Ref<ui::Image> Sprite;
};

}  // namespace quorva::economy
