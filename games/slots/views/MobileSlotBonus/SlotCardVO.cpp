/*
 * Runs one card's face, flip and cover. FlipCard queues two turns on the card's own tweener, which
 * onUpdate advances, and the face changes between them through showFace. Methods that touch the
 * parts call fillDefaults first, so they also work before onCreate has run.
 */
#include "games/slots/views/MobileSlotBonus/SlotCardVO.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/tween/NodeTweens.h"

namespace quorva::games::slots {

void SlotCardVO::fillDefaults() {
    if (filled_) {
        return;
    }
    filled_ = true;
    if (!cButton) {
        cButton = engine::Ref<ui::Button>(gameObject().getComponent<ui::Button>());
    }
    if (!cImage) {
        cImage = engine::Ref<ui::Image>(gameObject().getComponent<ui::Image>());
    }
    if (!BlurObj && gameObject().childCount() > 0) {
        BlurObj = engine::Ref<engine::GameObject>(gameObject().child(0));
    }
    // This must follow the image lookup and precede any face change, because the sprite read here
    // is the back that showFace falls back to.
    if (!spriteDefault && cImage) {
        spriteDefault = cImage->sprite();
    }
}

void SlotCardVO::onCreate() {
    fillDefaults();
    isOpen = false;
    if (BlurObj) {
        BlurObj->setActive(false);
    }
}

tween::Tweener& SlotCardVO::tweener() {
    if (!tweener_.get()) {
        tweener_ = std::make_shared<tween::Tweener>();
    }
    return *tweener_.get();
}

void SlotCardVO::onUpdate() {
    if (tweener_.get() && scene() != nullptr) {
        tweener_.get()->update(scene()->clock().deltaTime());
    }
}

void SlotCardVO::showFace(const ui::SpritePtr& sprite) {
    fillDefaults();
    if (cImage) {
        cImage->setSprite(sprite ? sprite : spriteDefault);
    }
}

// A card already marked open ignores the call, so a repeated update cannot restart its turn.
void SlotCardVO::FlipCard(const ui::SpritePtr& sprite, std::int32_t v) {
    fillDefaults();
    if (isOpen) {
        return;
    }
    isOpen = true;
    if (BlurObj) {
        BlurObj->setActive(false);
    }
    auto& t = tweener();
    t.kill(&gameObject());
    tween::rotateLocal(t, gameObject(), {0, 90, 0}, kTurnSeconds,
                       tween::Options{}.withCompletion([this, sprite] { showFace(sprite); }));
    // The return waits 0.2 s, the length of the first turn, so the face is swapped while the card
    // is edge-on; it ends at 0.3 s.
    tween::rotateLocal(t, gameObject(), {0, 0, 0}, kBackSeconds,
                       tween::Options{}.withDelay(kTurnSeconds));
    value = v;
}

void SlotCardVO::OpenCard(const ui::SpritePtr& sprite, std::int32_t v) {
    showFace(sprite);
    value = v;
}

void SlotCardVO::BlurCard(bool isBlur) {
    fillDefaults();
    isOpen = true;
    if (BlurObj) {
        BlurObj->setActive(isBlur);
    }
}

}  // namespace quorva::games::slots
