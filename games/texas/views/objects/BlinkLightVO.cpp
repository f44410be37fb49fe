/*
 * Runs an endless fade loop in which the completion of each tween starts the opposite one. The
 * tweener must exist before the first FadeOut, and onUpdate drives it with the scene's frame time.
 * Without an image on the object no tween starts.
 */
#include "games/texas/views/objects/BlinkLightVO.h"

#include "platform/engine/Scene.h"
#include "platform/tween/UiTweens.h"

namespace quorva::games::texas {

void BlinkLightVO::onCreate() {
    tweens_ = std::make_shared<tween::Tweener>();
    myImage = engine::Ref<ui::Image>(getComponent<ui::Image>());
    FadeOut();
}

void BlinkLightVO::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_.get()) {
        tweens_->update(s->clock().deltaTime());
    }
}

void BlinkLightVO::FadeOut() {
    if (auto* image = myImage.get()) {
        tween::fade(*tweens_, *image, kDimAlpha, kHalfCycle,
                    tween::Options{}.withCompletion([this] { FadeIn(); }));
    }
}

void BlinkLightVO::FadeIn() {
    if (auto* image = myImage.get()) {
        tween::fade(*tweens_, *image, 1, kHalfCycle,
                    tween::Options{}.withCompletion([this] { FadeOut(); }));
    }
}

}  // namespace quorva::games::texas
