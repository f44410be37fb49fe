#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::anim {

using Rgba = std::array<float, 4>;

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty: none
    Rgba color{1, 1, 1, 1};
};

// A picture hung on a slot, placed relative to the slot's bone.
struct Attachment {
    std::string sprite;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
};

enum class Curve { Linear, Stepped };

// Keys are sorted by time; values are offsets from the setup pose
// (rotation and translation are added, scale multiplies).
struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale };
    struct Key {
        float time = 0;
        float x = 0, y = 0;  // Rotate uses x only
        Curve curve = Curve::Linear;
    };
    int bone = 0;
    Kind kind = Kind::Rotate;
    std::vector<Key> keys;
};

struct SlotTimeline {
    struct AttachmentKey {
        float time = 0;
        std::string name;  // empty: hide
    };
    struct ColorKey {
        float time = 0;
        Rgba color{1, 1, 1, 1};
        Curve curve = Curve::Linear;
    };
    int slot = 0;
    std::vector<AttachmentKey> attachments;
    std::vector<ColorKey> colors;
};

struct EventKey {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string text;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // sorted by time
};

// Skin: slot name -> attachment name -> attachment.
using Skin = std::map<std::string, std::map<std::string, Attachment>, std::less<>>;

// Immutable skeleton description shared by every instance made from it.
// The JSON format is described in this folder's README.
class SkeletonData {
  public:
    // Null (with the reason on the log) when the text is not a valid skeleton.
    static std::shared_ptr<const SkeletonData> parse(std::string_view json, std::string name = {});

    const std::string& name() const { return name_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const Animation* findAnimation(std::string_view name) const;
    // Length in seconds of a named animation; none when it does not exist.
    std::optional<float> animationDuration(std::string_view name) const;
    std::vector<std::string> animationNames() const;
    const Skin* findSkin(std::string_view name) const;
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;

    struct Builder;

  private:
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::map<std::string, Skin, std::less<>> skins_;
    std::map<std::string, Animation, std::less<>> animations_;
};

}  // namespace quorva::anim
