#pragma once

#include <memory>

#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::texas {

// A light that pulses for as long as it lives: its image fades to 0.2 and back
// to full in one second, over and over. Nothing stops it.
class BlinkLightVO final : public ui::View<BlinkLightVO> {
  public:
    static constexpr float kHalfCycle = 0.5F;
    static constexpr float kDimAlpha = 0.2F;

    void onCreate() override;
    void onUpdate() override;
    void FadeOut();
    void FadeIn();

    engine::Ref<ui::Image> myImage;

  private:
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
};

}  // namespace quorva::games::texas
