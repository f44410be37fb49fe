/*
 * Fills one wheel segment from a prize and animates its icon. SetValues picks the icon by prize
 * and currency and records its object in CurrentTypeObject, which DoPunchEffect and ResetView then
 * act on. Until an icon has been recorded, both of those return without doing anything.
 */
#include "economy/bonus/views/WheelPart.h"

#include <algorithm>
#include <cctype>

#include "common/format/MoneyHelper.h"
#include "platform/tween/NodeTweens.h"

namespace quorva::economy {

// Only the currency's slug is lowered, so `slug` must be passed in lower case: "Coin" matches
// "coin". A missing currency or slug matches nothing.
bool CurrencyIs(const std::optional<protocol::CurrencyTypeItem>& currency, std::string_view slug) {
    if (!currency || !currency->Slug) {
        return false;
    }
    std::string lower = *currency->Slug;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == slug;
}

namespace {

void show(const engine::Ref<ui::Image>& icon, const ui::SpritePtr& sp,
          engine::Ref<engine::GameObject>& current) {
    if (auto* image = icon.get()) {
        image->gameObject().setActive(true);
        // Without a sprite the image keeps the picture it already has.
        if (sp) {
            image->setSprite(sp);
        }
        current = &image->gameObject();
    }
}

}  // namespace

void WheelPart::SetValues(const protocol::BonusPrizeItem& bonusItem, const ui::SpritePtr& sp) {
    CheckShowGemParticle(false);
    KeyValue = bonusItem.Key.value_or("");
    // A prize of 0 counts as empty whatever its currency, so this test comes before the currency
    // ones.
    if (bonusItem.Prize == 0) {
        show(ImgEmpty, sp, CurrentTypeObject);
        return;
    }
    if (CurrencyIs(bonusItem.CurrencyTypeItem, "coin")) {
        show(ImgCoin, sp, CurrentTypeObject);
        if (auto* text = TxtValue.get()) {
            text->setText(common::MoneyHelper::ConvertMoneyWithoutSpaceUnit(bonusItem.Prize));
        }
    } else if (CurrencyIs(bonusItem.CurrencyTypeItem, "gem")) {
        show(ImgGem, sp, CurrentTypeObject);
        if (auto* text = TxtValue.get()) {
            text->setText(std::to_string(bonusItem.Prize));
        }
    }
}

void WheelPart::CheckShowGemParticle(bool isShow) {
    if (auto* particle = GemParticle.get()) {
        particle->setActive(isShow);
    }
}

void WheelPart::DoPunchEffect() {
    auto* icon = CurrentTypeObject.get();
    if (icon == nullptr) {
        return;
    }
    // The tweener is made on the first punch and shared with the runner component, so later
    // punches add no second runner.
    if (!tweener_) {
        tweener_ = std::make_shared<tween::Tweener>();
        gameObject().addComponent<tween::TweenRunner>(tweener_);
    }
    // The loop count of -1 repeats without end, which is why ResetView has to kill the tween.
    tween::punchScale(
        *tweener_, *icon, {0.8f, 0.8f, 0.8f}, 0.5, 0, 0.2,
        tween::Options{}.withEase(tween::Ease::Linear).withLoops(-1, tween::LoopType::PingPong));
}

void WheelPart::ResetView() {
    auto* icon = CurrentTypeObject.get();
    if (icon == nullptr) {
        return;
    }
    if (tweener_) {
        tweener_->kill(icon);
    }
    // The scale is restored after the kill, because a tween still running would overwrite it, and
    // a kill alone could leave the icon at a mid-punch size.
    icon->setLocalScale(engine::Vector3::one());
}

}  // namespace quorva::economy
