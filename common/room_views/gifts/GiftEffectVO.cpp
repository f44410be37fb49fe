/*
 * Shows and hides the layers of a gift effect: a timed blur, a looping skeleton animation and a
 * still picture of the gift. The layers are switched separately, and ClearAllGift hides all three.
 * Two routine handles, _ie and loadGiftImage, let a new blur or download replace the one still
 * running.
 */
#include "common/room_views/gifts/GiftEffectVO.h"

#include "common/images/LoadRemoteImage.h"

namespace quorva::common {
namespace {

template <class C>
void showObjectOf(C* component, bool on) {
    if (component != nullptr) {
        component->gameObject().setActive(on);
    }
}

}  // namespace

void GiftEffectVO::RunBlurAvatar() {
    // Without this, the timer of an earlier blur would hide the new one too soon.
    _ie.stop();
    showObjectOf(BlurImage.get(), true);
    _ie = startRoutine(hideBlurLater());
}

engine::Routine GiftEffectVO::hideBlurLater() {
    co_await engine::waitSeconds(kBlurSeconds);
    showObjectOf(BlurImage.get(), false);
}

void GiftEffectVO::ShowEffect(std::shared_ptr<const anim::SkeletonData> dataAsset) {
    auto* graphic = SkelGraphic.get();
    // Missing data leaves the present effect as it is, rather than hiding it.
    if (graphic == nullptr || !dataAsset) {
        return;
    }
    graphic->setSkeletonData(std::move(dataAsset));
    graphic->initialize(true);
    showObjectOf(graphic, true);
    graphic->setAnimation(0, "act", true);
}

void GiftEffectVO::HideEffect() {
    showObjectOf(SkelGraphic.get(), false);
}

void GiftEffectVO::ShowStayGift(ui::SpritePtr sprite) {
    if (auto* holder = StayGiftObj.get()) {
        // Tested before the move below, which would leave sprite null; a null sprite hides the
        // holder.
        holder->setActive(sprite != nullptr);
    }
    if (auto* image = StayGiftImage.get()) {
        image->setSprite(std::move(sprite));
    }
}

void GiftEffectVO::ShowStayGift(const std::string& giftUrl) {
    if (auto* holder = StayGiftObj.get()) {
        holder->setActive(true);
    }
    // Stops an earlier download so that its picture cannot arrive late and replace the newer one.
    loadGiftImage.stop();
    if (StayGiftImage.get() != nullptr) {
        loadGiftImage = startRoutine(LoadRemoteImage::RealLoadImageSprite(
            giftUrl, engine::Ref<ui::Image>(StayGiftImage), false));
    }
}

void GiftEffectVO::HideStayGift() {
    if (auto* holder = StayGiftObj.get()) {
        holder->setActive(false);
    }
}

void GiftEffectVO::ClearAllGift() {
    showObjectOf(BlurImage.get(), false);
    showObjectOf(SkelGraphic.get(), false);
    HideStayGift();
}

}  // namespace quorva::common
