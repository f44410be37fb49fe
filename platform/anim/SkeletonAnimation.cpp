/*
 * Keeps a skeleton and its animation state together, both built from the same data and both absent
 * without it. Calls reach the state only when it exists, and update() runs state, pose and world
 * transforms in that order.
 */
#include "platform/anim/SkeletonAnimation.h"

namespace quorva::anim {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)) {
    initialize(true);
}

void SkeletonAnimation::initialize(bool overwrite) {
    if (!data_) {
        skeleton_.reset();
        state_.reset();
        return;
    }
    const bool sameData = skeleton_ && skeleton_->dataPtr() == data_;
    if (!overwrite && sameData) {
        return;
    }
    skeleton_ = std::make_unique<Skeleton>(data_);
    state_ = std::make_unique<AnimationState>(data_);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::setAnimation(int track, std::string_view name,
                                                            bool loop) {
    return state_ ? state_->setAnimation(track, name, loop) : nullptr;
}

std::optional<float> SkeletonAnimation::animationDuration(std::string_view name) const {
    return data_ ? data_->animationDuration(name) : std::nullopt;
}

void SkeletonAnimation::update(float deltaSeconds) {
    if (!state_) {
        return;
    }
    state_->update(deltaSeconds);
    // Animations write only what they key, so without this reset bones and slots would keep values
    // from animations no longer playing.
    skeleton_->setToSetupPose();
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
}

}  // namespace quorva::anim
