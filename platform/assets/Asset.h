#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image/Image.h"

namespace quorva::assets {

enum class AssetKind { Template, Sprite, Audio, Skeleton, Text };

// "template", "sprite", "audio", "skeleton", "text".
std::string_view kindName(AssetKind kind);
std::optional<AssetKind> kindFromName(std::string_view name);

using Bytes = std::vector<std::uint8_t>;

// A rectangle in pixels, origin at the picture's top-left corner.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Slice {
    std::string name;
    Rect rect;
};

// A picture or a part of one. Sprites share their decoded texture and keep
// it alive after their pack is unloaded.
struct Sprite {
    std::string name;
    std::shared_ptr<const image::Image> texture;
    Rect rect;
};

// Raw bytes of an audio clip or of skeleton data, decoded by their runtime;
// `format` is the source file's extension ("ogg", "json", ...).
struct BinaryAsset {
    std::string name;
    std::string format;
    std::shared_ptr<const Bytes> bytes;
};
using AudioClip = BinaryAsset;
using SkeletonData = BinaryAsset;

}  // namespace quorva::assets
