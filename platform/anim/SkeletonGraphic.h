#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Component.h"

namespace quorva::anim {

// A skeleton shown on a scene object: advances with the scene's scaled
// time and is drawn by the render layer. Copies (templates, pools) take the
// data and skin and start uninitialised.
class SkeletonGraphic final : public engine::Cloneable<SkeletonGraphic> {
  public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic& other);

    // Takes effect at the next initialize().
    void setSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return animation_.data(); }
    // See SkeletonAnimation::initialize: with `overwrite` the old tracks and
    // subscribers are dropped.
    void initialize(bool overwrite);
    bool valid() const { return animation_.valid(); }

    // Applied at initialisation; none keeps the data's default skin.
    void setSkin(std::string name) { skin_ = std::move(name); }

    AnimationState* state() { return animation_.state(); }
    const Skeleton* skeleton() const { return animation_.skeleton(); }
    std::shared_ptr<TrackEntry> setAnimation(int track, std::string_view name, bool loop) {
        return animation_.setAnimation(track, name, loop);
    }
    std::optional<float> animationDuration(std::string_view name) const {
        return animation_.animationDuration(name);
    }

    void onUpdate() override;

  private:
    SkeletonAnimation animation_;
    std::string skin_;
};

}  // namespace quorva::anim
