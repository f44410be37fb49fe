#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"

namespace quorva::anim {

// What a skeleton graphic holds: its data, a posed skeleton and the
// animation state that drives it.
class SkeletonAnimation {
  public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    // Takes effect at the next initialize().
    void setData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // With `overwrite`, or when the data changed, starts anew from the setup
    // pose with a fresh state (old tracks and subscribers dropped); without,
    // keeps what is already set up. No data: becomes invalid.
    void initialize(bool overwrite);
    bool valid() const { return state_ != nullptr; }

    // Null until initialised with data.
    AnimationState* state() { return state_.get(); }
    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }

    // Shortcuts that do nothing (null) while invalid.
    std::shared_ptr<TrackEntry> setAnimation(int track, std::string_view name, bool loop);
    std::optional<float> animationDuration(std::string_view name) const;

    // Advances the state and poses the skeleton.
    void update(float deltaSeconds);

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
};

}  // namespace quorva::anim
