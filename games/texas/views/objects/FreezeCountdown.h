#pragma once

#include <vector>

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::texas {

// Holds the parts of the freeze decoration a template lays out; no code reads
// or writes them.
class FreezeCountdown final : public ui::View<FreezeCountdown> {
  public:
    engine::Ref<anim::SkeletonGraphic> snowEffect;
    std::vector<engine::Ref<ui::Image>> canvas;
    std::vector<engine::Ref<ui::Image>> freezeFooter;
    engine::Ref<ui::Text> countDownText;
};

}  // namespace quorva::games::texas
