/*
 * Ties a skeleton animation to a scene object: data and skin are stored first, initialize() puts
 * them to use, and onUpdate() then advances playback by the scene's clock.
 */
#include "platform/anim/SkeletonGraphic.h"

#include "platform/engine/Scene.h"

namespace quorva::anim {

SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : engine::Cloneable<SkeletonGraphic>(other), skin_(other.skin_) {
    animation_.setData(other.animation_.data());
}

void SkeletonGraphic::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
    animation_.setData(std::move(data));
}

void SkeletonGraphic::initialize(bool overwrite) {
    // Decided before animation_.initialize() runs, since the comparison needs the old skeleton;
    // when nothing is rebuilt, the skin now on the skeleton is left alone.
    const bool fresh =
        overwrite || !animation_.valid() || animation_.skeleton()->dataPtr() != animation_.data();
    animation_.initialize(overwrite);
    if (fresh && animation_.valid() && !skin_.empty()) {
        animation_.skeleton()->setSkin(skin_);
    }
}

void SkeletonGraphic::onUpdate() {
    if (engine::Scene* s = scene()) {
        animation_.update(s->clock().deltaTime());
        if (animation_.valid()) {
            s->wakeWithin(0);  // it poses again every frame
        }
    }
}

}  // namespace quorva::anim
