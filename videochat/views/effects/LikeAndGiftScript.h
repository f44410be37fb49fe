#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Sprite.h"

namespace quorva::videochat {

// The burst of a like effect: five icons "LiveFlyIcon1", made on first use
// and reused, launched 0.5 s apart from the script's place. A tap on the
// effect plays the burst again on this device. Icons draw a random sprite
// from the whole list; an empty list launches no icon.
class LikeAndGiftScript final : public engine::Cloneable<LikeAndGiftScript>,
                                public ui::PointerClickHandler {
  public:
    static constexpr int kIcons = 5;
    static constexpr float kStepSeconds = 0.5F;

    void Play();
    void onPointerClick(const ui::PointerEventData& e) override;
    engine::GameObject* Spawn();
    void PlayAnimation(engine::GameObject& go);

    std::vector<ui::SpritePtr> giftImages;
    ui::Vec2 giftSize{60, 60};
    float giftMoveUpSpeed = 120;
    float giftFadeSpeed = 0.3F;
    float giftAmplitude = 1;
    float giftSnakeScale = 20;
    std::array<engine::Ref<engine::GameObject>, kIcons> icons{};
    // The random source; the pool hands it over. None: a seeded one of its own.
    engine::NotCopied<std::shared_ptr<engine::IRandom>> random;

  private:
    engine::Routine PlayAndWait();
    engine::IRandom& dice();
    ui::SpritePtr randomSprite();
};

}  // namespace quorva::videochat
