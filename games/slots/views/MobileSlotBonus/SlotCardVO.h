#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::slots {

// One card of the pick-a-card panel: its back, the face it shows and a
// dimming cover. A flip turns the card edge-on, shows the face and turns it
// back (0.3 s); an open shows the face at once; a dim marks the card open.
class SlotCardVO final : public engine::Cloneable<SlotCardVO> {
  public:
    static constexpr double kTurnSeconds = 0.2;
    static constexpr double kBackSeconds = 0.1;

    void FlipCard(const ui::SpritePtr& sprite, std::int32_t value);
    void OpenCard(const ui::SpritePtr& sprite, std::int32_t value);
    void BlurCard(bool isBlur);

    // Fills the parts the template left empty, closes the card and hides its cover.
    void onCreate() override;
    void onUpdate() override;

    void remapReferences(const engine::CloneMap& map) override {
        cButton = map.map(cButton);
        cImage = map.map(cImage);
        BlurObj = map.map(BlurObj);
    }

    engine::Ref<ui::Button> cButton;
    engine::Ref<ui::Image> cImage;
    engine::Ref<engine::GameObject> BlurObj;
    bool isOpen = false;
    ui::SpritePtr spriteDefault;
    std::int32_t value = 0;

  private:
    void fillDefaults();
    void showFace(const ui::SpritePtr& sprite);
    tween::Tweener& tweener();

    bool filled_ = false;
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
};

}  // namespace quorva::games::slots
