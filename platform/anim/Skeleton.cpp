/*
 * Turns animation timelines into bone and slot poses, and bone poses into world transforms.
 * apply() samples the timelines at one moment and writes only what they key;
 * updateWorldTransform() must follow before the world matrices show the change. Indices from an
 * animation are used unchecked, so it must come from the same skeleton data.
 */
#include "platform/anim/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorva::anim {
namespace {

// Index of the last key at or before `time` (-1 before the first key).
template <typename Key>
int keyBefore(const std::vector<Key>& keys, float time) {
    // Needs keys sorted by time. Among equal times the last key wins: for times 0, 1, 1, 2 at time
    // 1 the search stops at index 3, giving 2.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& key) { return t < key.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Value of a keyed pair at `time`, with the curve of the earlier key.
template <typename Key, typename Lerp>
auto sample(const std::vector<Key>& keys, float time, Lerp lerp) {
    // The keys must not be empty. The first value holds before its key and the last one after its
    // key; between linear keys at 1 and 3, time 1.5 gives a fraction of 0.25.
    const int i = keyBefore(keys, time);
    if (i < 0) {
        return lerp(keys.front(), keys.front(), 0.0f);
    }
    const auto& key = keys[static_cast<std::size_t>(i)];
    if (static_cast<std::size_t>(i) + 1 >= keys.size() || key.curve == Curve::Stepped) {
        return lerp(key, key, 0.0f);
    }
    const auto& next = keys[static_cast<std::size_t>(i) + 1];
    const float span = next.time - key.time;
    return lerp(key, next, span > 0 ? (time - key.time) / span : 1.0f);
}

// Keys hold changes from the setup pose: rotation and position are added, scale is multiplied, so
// setup scale 2 with key 1.5 gives 3. The result replaces the bone's value, so a later track
// overrides an earlier one instead of adding to it. Angles are mixed as plain numbers: 350 to 10
// turns back through 180.
void applyBone(const BoneTimeline& timeline, const BoneData& setup, Bone& bone, float time) {
    struct XY {
        float x, y;
    };
    const XY v = sample(timeline.keys, time, [](const auto& a, const auto& b, float t) {
        return XY{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    });
    switch (timeline.kind) {
        case BoneTimeline::Kind::Rotate:
            bone.rotation = setup.rotation + v.x;
            break;
        case BoneTimeline::Kind::Translate:
            bone.x = setup.x + v.x;
            bone.y = setup.y + v.y;
            break;
        case BoneTimeline::Kind::Scale:
            bone.scaleX = setup.scaleX * v.x;
            bone.scaleY = setup.scaleY * v.y;
            break;
    }
}

void applySlot(const SlotTimeline& timeline, Slot& slot, float time) {
    if (!timeline.attachments.empty()) {
        const int i = keyBefore(timeline.attachments, time);
        // Before the first attachment key the slot keeps what it shows, while colours hold their
        // first key from the start.
        if (i >= 0) {
            slot.attachment = timeline.attachments[static_cast<std::size_t>(i)].name;
        }
    }
    if (!timeline.colors.empty()) {
        slot.color = sample(timeline.colors, time, [](const auto& a, const auto& b, float t) {
            Rgba out{};
            for (std::size_t c = 0; c < 4; ++c) {
                out[c] = a.color[c] + (b.color[c] - a.color[c]) * t;
            }
            return out;
        });
    }
}

}  // namespace

// The right side acts first: parent.world * local takes a point into the parent's space, then into
// the world.
Affine Affine::operator*(const Affine& l) const {
    return {a * l.a + b * l.c, a * l.b + b * l.d,        c * l.a + d * l.c,
            c * l.b + d * l.d, a * l.tx + b * l.ty + tx, c * l.tx + d * l.ty + ty};
}

void Affine::apply(float x, float y, float& outX, float& outY) const {
    outX = a * x + b * y + tx;
    outY = c * x + d * y + ty;
}

Affine Affine::of(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
    const float r = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    // Scale, then rotation, then shift: at (5, 0) with 90 degrees and scaleX 2, the point (1, 0)
    // lands on (5, 2).
    return {cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, x, y};
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones().size());
    slots_.resize(data_->slots().size());
    setToSetupPose();
    updateWorldTransform();
}

void Skeleton::setToSetupPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& setup = data_->bones()[i];
        bones_[i].x = setup.x;
        bones_[i].y = setup.y;
        bones_[i].rotation = setup.rotation;
        bones_[i].scaleX = setup.scaleX;
        bones_[i].scaleY = setup.scaleY;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].attachment = data_->slots()[i].attachment;
        slots_[i].color = data_->slots()[i].color;
    }
}

void Skeleton::apply(const Animation& animation, float time, bool loop) {
    if (loop && animation.duration > 0) {
        // At duration 2, time 5 reads the pose at 1 when looped and at 2 otherwise; a loop exactly
        // at its end shows its start.
        time = std::fmod(time, animation.duration);
    } else {
        time = std::min(time, animation.duration);
    }
    for (const auto& timeline : animation.bones) {
        const auto i = static_cast<std::size_t>(timeline.bone);
        applyBone(timeline, data_->bones()[i], bones_[i], time);
    }
    for (const auto& timeline : animation.slots) {
        applySlot(timeline, slots_[static_cast<std::size_t>(timeline.slot)], time);
    }
}

void Skeleton::updateWorldTransform() {
    // One pass is enough because the parser puts parents before their children.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        const Affine local = Affine::of(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        const int parent = data_->bones()[i].parent;
        bone.world = parent < 0 ? local : bones_[static_cast<std::size_t>(parent)].world * local;
    }
}

bool Skeleton::setSkin(std::string_view name) {
    if (!data_->findSkin(name)) {
        return false;
    }
    skin_ = std::string(name);
    return true;
}

const Attachment* Skeleton::attachmentOf(std::size_t slot) const {
    if (slot >= slots_.size() || slots_[slot].attachment.empty()) {
        return nullptr;
    }
    const std::string& slotName = data_->slots()[slot].name;
    // The fallback works per attachment, so a skin may cover just some slots.
    for (const std::string_view skinName : {std::string_view(skin_), std::string_view("default")}) {
        if (const Skin* skin = data_->findSkin(skinName)) {
            auto s = skin->find(slotName);
            if (s != skin->end()) {
                auto a = s->second.find(slots_[slot].attachment);
                if (a != s->second.end()) {
                    return &a->second;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace quorva::anim
