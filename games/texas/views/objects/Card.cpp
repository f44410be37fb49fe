/*
 * Shows one card and animates its flip. SetCardValue is the central step: FlipCardToValue calls it
 * half-way through the turn and ResetCard calls it with 0. Flips run on a tweener that tweens()
 * makes on first use and onUpdate moves forward by the scene's frame time, so a card that has
 * never flipped has nothing to update.
 */
#include "games/texas/views/objects/Card.h"

#include "common/format/CardHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"

namespace quorva::games::texas {
namespace {

constexpr ui::Color kGrey{0.5F, 0.5F, 0.5F, 1};

}  // namespace

void Card::onCreate() {
    if (!CardImage) {
        CardImage = engine::Ref<ui::Image>(getComponent<ui::Image>());
    }
}

tween::Tweener& Card::tweens() {
    if (!tweens_.get()) {
        tweens_ = std::make_shared<tween::Tweener>();
    }
    return *tweens_;
}

void Card::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_.get()) {
        tweens_->update(s->clock().deltaTime());
    }
}

void Card::SetCardValue(std::int32_t value) {
    gameObject().setActive(true);
    CardValue = value;
    SpriteName = "Card_" + std::to_string(value);
    // Without a helper the id and name are already recorded, but the old picture stays.
    const common::CardHelper* helper = common::CardHelper::Api();
    if (helper == nullptr) {
        return;
    }
    ui::SpritePtr face = helper->ConvertIntToCard(value);
    if (!face) {
        log::warning("Card:: no picture " + SpriteName + "; the card shows no face");
    }
    if (auto* image = CardImage.get()) {
        image->setSprite(std::move(face));
    }
}

void Card::FlipCardToValue(std::int32_t value) {
    if (const common::CardHelper* helper = common::CardHelper::Api()) {
        // The back is set on the image directly, so CardValue keeps the old id until the turn
        // reaches its middle.
        if (auto* image = CardImage.get()) {
            image->setSprite(helper->ConvertIntToCard(0));
        }
    }
    gameObject().setActive(true);
    tween::Tweener& t = tweens();
    engine::GameObject& self = gameObject();
    // Waits 0.1 s, reaches 90 degrees at 0.2 s, swaps the face while the card is edge-on, then
    // lies flat again at 0.3 s.
    tween::rotateLocal(t, self, {0, 90, 0}, kFlipStep,
                       tween::Options{}.withDelay(kFlipStep).withCompletion([this, value] {
                           SetCardValue(value);
                           tween::rotateLocal(tweens(), gameObject(), {0, 0, 0}, kFlipStep);
                       }));
}

void Card::SetBlurCard(bool isBlur) {
    if (auto* image = CardImage.get()) {
        image->setColor(isBlur ? kGrey : ui::Color::white());
    }
}

float Card::screenHeight() const {
    for (const engine::GameObject* at = &gameObject(); at != nullptr; at = at->parent()) {
        if (const auto* canvas = at->getComponent<ui::Canvas>()) {
            return canvas->screenSize().y;
        }
    }
    return 0;
}

void Card::SetMoveUpCard(bool isUp) {
    // Whole-number division drops the remainder: a height of 1080 gives 1080 / 43 = 25. A card
    // with no canvas above it gets height 0 and does not lift.
    const auto height = static_cast<std::int32_t>(screenHeight());
    const float y = isUp ? static_cast<float>(height / kLiftDivisor) : 0.0F;
    gameObject().setLocalPosition({gameObject().localPosition().x, y, 0});
}

void Card::HideCard() {
    gameObject().setActive(false);
}

void Card::ResetCard() {
    SetCardValue(0);
    SetMoveUpCard(false);
    SetBlurCard(false);
}

}  // namespace quorva::games::texas
