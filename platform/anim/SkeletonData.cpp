/*
 * Reads a JSON skeleton description into bones, slots, skins and animations that are handed out
 * read-only. parse() runs the Builder's steps in a fixed order, since later parts refer to earlier
 * ones by name and those names become indices there. The small readers turn a missing value into a
 * default and throw on a wrong type; parse() catches that, logs it and returns null, so a
 * half-read skeleton does not get out. The find methods serve both the Builder and the animation
 * classes afterwards.
 */
#include "platform/anim/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "platform/log/Log.h"

namespace quorva::anim {

using nlohmann::json;

namespace {

struct Invalid : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Absent and null both mean the fallback; a value of another type is an error rather than a
// default, so a quoted "5" is refused.
float number(const json& object, const char* key, float fallback) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return fallback;
    }
    if (!it->is_number()) {
        throw Invalid(std::string("\"") + key + "\" is not a number");
    }
    return it->get<float>();
}

std::string text(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return {};
    }
    if (!it->is_string()) {
        throw Invalid(std::string("\"") + key + "\" is not a text");
    }
    return it->get<std::string>();
}

Rgba color(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) {
        return {1, 1, 1, 1};
    }
    if (!it->is_array() || it->size() != 4) {
        throw Invalid(std::string("\"") + key + "\" is not [r, g, b, a]");
    }
    Rgba out{};
    for (std::size_t i = 0; i < 4; ++i) {
        out[i] = std::clamp((*it)[i].get<float>(), 0.0f, 1.0f);
    }
    return out;
}

// The curve belongs to the key that starts an interval, and sample() reads it from there.
Curve curve(const json& key) {
    const std::string name = text(key, "curve");
    if (name.empty() || name == "linear") {
        return Curve::Linear;
    }
    if (name == "stepped") {
        return Curve::Stepped;
    }
    throw Invalid("unknown curve \"" + name + "\"");
}

const json& list(const json& object, const char* key) {
    // The result is a reference, so the empty value must be static to outlive the call.
    static const json empty = json::array();
    auto it = object.find(key);
    if (it == object.end()) {
        return empty;
    }
    if (!it->is_array()) {
        throw Invalid(std::string("\"") + key + "\" is not a list");
    }
    return *it;
}

const json& table(const json& object, const char* key) {
    static const json empty = json::object();
    auto it = object.find(key);
    if (it == object.end()) {
        return empty;
    }
    if (!it->is_object()) {
        throw Invalid(std::string("\"") + key + "\" is not an object");
    }
    return *it;
}

template <typename Key>
void sortByTime(std::vector<Key>& keys) {
    // Stable, so keys at the same time stay in file order: events fire in that order, and of two
    // pose keys the later one in the file holds from then on.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

struct TimelineKind {
    const char* name;
    BoneTimeline::Kind kind;
    // Used when a key leaves out x or y; 0 added and 1 multiplied both leave the setup value as it
    // is.
    float fallback;
};
constexpr TimelineKind kTimelineKinds[] = {
    {"rotate", BoneTimeline::Kind::Rotate, 0.0f},
    {"translate", BoneTimeline::Kind::Translate, 0.0f},
    {"scale", BoneTimeline::Kind::Scale, 1.0f},
};

}  // namespace

// Throws at the first problem and leaves data half filled; the caller must then discard it.
struct SkeletonData::Builder {
    SkeletonData& data;

    void bones(const json& root) {
        for (const auto& b : list(root, "bones")) {
            BoneData bone;
            bone.name = text(b, "name");
            if (bone.name.empty() || data.findBone(bone.name) >= 0) {
                throw Invalid("bone without a unique name");
            }
            const std::string parent = text(b, "parent");
            if (!parent.empty()) {
                // Only bones already read are found, so a parent's index is lower than its
                // child's. A bone that names itself or a later bone is refused, which also rules
                // out cycles. Skeleton::updateWorldTransform() relies on this order.
                bone.parent = data.findBone(parent);
                if (bone.parent < 0) {
                    throw Invalid("bone \"" + bone.name + "\" has an unknown parent \"" + parent +
                                  "\"");
                }
            }
            bone.x = number(b, "x", 0);
            bone.y = number(b, "y", 0);
            bone.rotation = number(b, "rotation", 0);
            bone.scaleX = number(b, "scaleX", 1);
            bone.scaleY = number(b, "scaleY", 1);
            data.bones_.push_back(std::move(bone));
        }
    }

    void slots(const json& root) {
        for (const auto& s : list(root, "slots")) {
            SlotData slot;
            slot.name = text(s, "name");
            if (slot.name.empty() || data.findSlot(slot.name) >= 0) {
                throw Invalid("slot without a unique name");
            }
            const std::string bone = text(s, "bone");
            // A missing bone name fails too, since no bone has an empty name.
            slot.bone = data.findBone(bone);
            if (slot.bone < 0) {
                throw Invalid("slot \"" + slot.name + "\" is on an unknown bone \"" + bone + "\"");
            }
            // Not checked against the skins, which are read later; a name that no skin has makes
            // attachmentOf() return null.
            slot.attachment = text(s, "attachment");
            slot.color = color(s, "color");
            data.slots_.push_back(std::move(slot));
        }
    }

    void skins(const json& root) {
        for (const auto& [skinName, slotsJson] : table(root, "skins").items()) {
            Skin skin;
            for (const auto& [slotName, attachments] : slotsJson.items()) {
                if (data.findSlot(slotName) < 0) {
                    throw Invalid("skin \"" + skinName + "\" names an unknown slot \"" + slotName +
                                  "\"");
                }
                for (const auto& [attachmentName, a] : attachments.items()) {
                    Attachment att;
                    // Without a "sprite" field the attachment's own name is used; a null or empty
                    // field stays empty.
                    att.sprite = a.contains("sprite") ? text(a, "sprite") : attachmentName;
                    att.x = number(a, "x", 0);
                    att.y = number(a, "y", 0);
                    att.rotation = number(a, "rotation", 0);
                    att.scaleX = number(a, "scaleX", 1);
                    att.scaleY = number(a, "scaleY", 1);
                    att.width = number(a, "width", 0);
                    att.height = number(a, "height", 0);
                    skin[slotName][attachmentName] = std::move(att);
                }
            }
            data.skins_[skinName] = std::move(skin);
        }
    }

    // The caller passes one last through both timeline readers and the events to find the latest
    // key time, the default duration.
    void boneTimelines(const json& anim, Animation& out, float& last) {
        for (const auto& [boneName, timelines] : table(anim, "bones").items()) {
            const int bone = data.findBone(boneName);
            if (bone < 0) {
                throw Invalid("animation \"" + out.name + "\" moves an unknown bone \"" + boneName +
                              "\"");
            }
            for (const auto& kind : kTimelineKinds) {
                BoneTimeline timeline{bone, kind.kind, {}};
                for (const auto& k : list(timelines, kind.name)) {
                    BoneTimeline::Key key;
                    key.time = number(k, "time", 0);
                    if (kind.kind == BoneTimeline::Kind::Rotate) {
                        // The angle goes into x, where applyBone() reads it.
                        key.x = number(k, "value", 0);
                    } else {
                        key.x = number(k, "x", kind.fallback);
                        key.y = number(k, "y", kind.fallback);
                    }
                    key.curve = curve(k);
                    last = std::max(last, key.time);
                    timeline.keys.push_back(key);
                }
                // sample() reads the first key, so an empty timeline must not be stored.
                if (!timeline.keys.empty()) {
                    sortByTime(timeline.keys);
                    out.bones.push_back(std::move(timeline));
                }
            }
        }
    }

    void slotTimelines(const json& anim, Animation& out, float& last) {
        for (const auto& [slotName, timelines] : table(anim, "slots").items()) {
            const int slot = data.findSlot(slotName);
            if (slot < 0) {
                throw Invalid("animation \"" + out.name + "\" changes an unknown slot \"" +
                              slotName + "\"");
            }
            SlotTimeline timeline;
            timeline.slot = slot;
            for (const auto& k : list(timelines, "attachment")) {
                // An empty name hides the slot from this key on. Attachments have no curve; they
                // switch at the key.
                timeline.attachments.push_back({number(k, "time", 0), text(k, "name")});
                last = std::max(last, timeline.attachments.back().time);
            }
            for (const auto& k : list(timelines, "color")) {
                timeline.colors.push_back({number(k, "time", 0), color(k, "color"), curve(k)});
                last = std::max(last, timeline.colors.back().time);
            }
            sortByTime(timeline.attachments);
            sortByTime(timeline.colors);
            out.slots.push_back(std::move(timeline));
        }
    }

    void animations(const json& root) {
        for (const auto& [name, anim] : table(root, "animations").items()) {
            Animation out;
            out.name = name;
            float last = 0;
            boneTimelines(anim, out, last);
            slotTimelines(anim, out, last);
            for (const auto& e : list(anim, "events")) {
                EventKey event;
                event.time = number(e, "time", 0);
                event.name = text(e, "name");
                // Read as a float and cut toward zero: 2.9 gives 2.
                event.intValue = static_cast<int>(number(e, "int", 0));
                event.floatValue = number(e, "float", 0);
                event.text = text(e, "string");
                last = std::max(last, event.time);
                out.events.push_back(std::move(event));
            }
            sortByTime(out.events);
            // With bone keys up to 1.0 and an event at 1.2 the default is 1.2, so the event is
            // still reached. A written duration wins even when shorter, and playback then stops or
            // wraps before the later keys. With no keys at all the default is 0.
            out.duration = number(anim, "duration", last);
            if (out.duration < 0) {
                throw Invalid("animation \"" + name + "\" has a negative duration");
            }
            data.animations_[name] = std::move(out);
        }
    }
};

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view text, std::string name) {
    // The last argument turns exceptions off: broken text gives a discarded value instead.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log::error("SkeletonData::parse " + name + ": not a JSON object");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->name_ = std::move(name);
    try {
        Builder builder{*data};
        builder.bones(root);
        builder.slots(root);
        builder.skins(root);
        builder.animations(root);
    } catch (const std::exception& e) {
        log::error("SkeletonData::parse " + data->name_ + ": " + e.what());
        return nullptr;
    }
    return data;
}

// The pointer leads into this object, so whoever keeps it, as TrackEntry does, needs the data to
// stay alive.
const Animation* SkeletonData::findAnimation(std::string_view name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

std::optional<float> SkeletonData::animationDuration(std::string_view name) const {
    const Animation* animation = findAnimation(name);
    return animation ? std::optional<float>(animation->duration) : std::nullopt;
}

std::vector<std::string> SkeletonData::animationNames() const {
    std::vector<std::string> names;
    for (const auto& [name, anim] : animations_) {
        names.push_back(name);
    }
    return names;
}

// Null is an ordinary answer: attachmentOf() then goes on to the next skin.
const Skin* SkeletonData::findSkin(std::string_view name) const {
    auto it = skins_.find(name);
    return it == skins_.end() ? nullptr : &it->second;
}

// A linear search that gives the position in bones(), which stays valid because bones are only
// appended. During parsing, -1 also tells that a name is still free.
int SkeletonData::findBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The index also fits the slot list of a Skeleton, which is sized from this one.
int SkeletonData::findSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace quorva::anim
