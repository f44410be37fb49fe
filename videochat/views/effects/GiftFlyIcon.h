#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Graphic.h"

namespace quorva::videochat {

// One flying like icon: each frame while it is visible it fades by
// fadeSpeed per second, sways sideways on a sine of its run and rises 7
// units per frame (not scaled by frame time). Spent, it stays transparent
// where it stopped until it is launched again.
class GiftFlyIcon final : public engine::Cloneable<GiftFlyIcon> {
  public:
    static constexpr float kRisePerFrame = 7;

    void SetConfig(float moveUpSpeed, float fadeSpeed, float amplitude, float snakeScale,
                   engine::Vector3 position, engine::IRandom& random);
    // One step of frame time `dt`.
    void Step(float dt);
    void onUpdate() override;

    float fadeSpeed = 0;
    float moveUpSpeed = 0;
    float amplitude = 0;
    float snakeScale = 1;
    engine::Vector3 startPos{};
    float startY = 0;
    float tick = 0;
    float startX = 0;
    float fade = 0;
    engine::Ref<ui::Image> img;
};

}  // namespace quorva::videochat
