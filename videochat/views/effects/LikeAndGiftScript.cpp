/*
 * Plays a burst of flying icons, started by the pool or by a tap. Play starts a routine that makes
 * the absent icons, hides all of them and then launches them one after another. PlayAnimation
 * gives an icon a sprite and passes the tuning fields to its GiftFlyIcon, which does the moving
 * and fading.
 */
#include "videochat/views/effects/LikeAndGiftScript.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "videochat/views/effects/GiftFlyIcon.h"

namespace quorva::videochat {

engine::IRandom& LikeAndGiftScript::dice() {
    if (!random.get()) {
        random = std::make_shared<engine::Random>(1);
    }
    return *random.get();
}

ui::SpritePtr LikeAndGiftScript::randomSprite() {
    if (giftImages.empty()) {
        return nullptr;
    }
    // The index holds only if range leaves out its upper end: 3 sprites must give 0 to 2.
    const int at = dice().range(0, static_cast<int>(giftImages.size()));
    return giftImages[static_cast<std::size_t>(at)];
}

void LikeAndGiftScript::Play() {
    startRoutine(PlayAndWait());
}

void LikeAndGiftScript::onPointerClick(const ui::PointerEventData&) {
    Play();
}

engine::GameObject* LikeAndGiftScript::Spawn() {
    engine::GameObject& icon = gameObject().createChild("LiveFlyIcon1");
    icon.setSiblingIndex(0);
    auto& rect = ui::RectTransform::of(icon);
    ui::Anchoring a;
    a.anchorMin = a.anchorMax = {0, 1};
    // Both anchors sit on one point, so sizeDelta is the icon's full size.
    a.sizeDelta = giftSize;
    rect.setAnchoring(a);
    icon.setPosition(gameObject().position());
    auto& image = icon.addComponent<ui::Image>();
    image.setRaycastTarget(false);
    image.setSprite(randomSprite());
    icon.addComponent<GiftFlyIcon>();
    return &icon;
}

void LikeAndGiftScript::PlayAnimation(engine::GameObject& go) {
    auto* fly = go.getComponent<GiftFlyIcon>();
    auto* image = go.getComponent<ui::Image>();
    const ui::SpritePtr sprite = randomSprite();
    // Returning before setActive leaves the icon hidden, as PlayAndWait set it.
    if (sprite == nullptr || fly == nullptr || image == nullptr) {
        return;
    }
    go.setActive(true);
    image->setSprite(sprite);
    fly->SetConfig(giftMoveUpSpeed, giftFadeSpeed, giftAmplitude, giftSnakeScale,
                   gameObject().position(), dice());
}

engine::Routine LikeAndGiftScript::PlayAndWait() {
    for (auto& icon : icons) {
        if (!icon) {
            icon = Spawn();
        }
        icon->setActive(false);
    }
    for (auto& icon : icons) {
        if (icon) {
            PlayAnimation(*icon);
        }
        // Waits after a skipped icon too, so the launches keep to 0, 0.5, 1, 1.5 and 2 s.
        co_await engine::waitSeconds(kStepSeconds);
    }
}

}  // namespace quorva::videochat
