#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"

namespace quorva::anim {

// 2D affine transform: (x', y') = (a x + b y + tx, c x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Affine operator*(const Affine& local) const;
    void apply(float x, float y, float& outX, float& outY) const;
    static Affine of(float x, float y, float rotationDegrees, float scaleX, float scaleY);
};

struct Bone {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local pose
    Affine world;
};

struct Slot {
    std::string attachment;  // empty: nothing shown
    Rgba color{1, 1, 1, 1};
};

// One posed instance of skeleton data: bone poses, slot attachments and
// colours, the chosen skin.
class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }

    void setToSetupPose();
    // Poses the skeleton as `animation` stands at `time` on top of the
    // current pose (seconds; looped animations wrap).
    void apply(const Animation& animation, float time, bool loop);
    void updateWorldTransform();

    // False (skin unchanged) when the data has no such skin.
    bool setSkin(std::string_view name);
    const std::string& skin() const { return skin_; }
    // The attachment a slot shows now, from the skin or else the "default"
    // skin; null when hidden or missing.
    const Attachment* attachmentOf(std::size_t slot) const;

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::string skin_ = "default";
};

}  // namespace quorva::anim
