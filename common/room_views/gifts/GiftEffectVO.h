#pragma once

#include <memory>
#include <string>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// A seat's gift overlay: a blurred cover over the avatar for 4 s from the
// latest call, a looping gift animation, and a gift picture that stays.
// The table screens decide when each runs; missing parts are skipped.
class GiftEffectVO final : public ui::View<GiftEffectVO> {
  public:
    static constexpr float kBlurSeconds = 4.0F;

    void RunBlurAvatar();
    void ShowEffect(std::shared_ptr<const anim::SkeletonData> dataAsset);
    void HideEffect();
    void ShowStayGift(ui::SpritePtr sprite);
    void ShowStayGift(const std::string& giftUrl);
    void HideStayGift();
    void ClearAllGift();

    engine::Ref<ui::Image> BlurImage;
    engine::Ref<anim::SkeletonGraphic> SkelGraphic;
    engine::Ref<engine::GameObject> StayGiftObj;
    engine::Ref<ui::Image> StayGiftImage;

  private:
    engine::Routine hideBlurLater();

    engine::NotCopied<engine::RoutineHandle> loadGiftImage;
    engine::NotCopied<engine::RoutineHandle> _ie;
};

}  // namespace quorva::common
