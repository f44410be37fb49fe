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

// Nine-slice borders in pixels: the parts of a sprite's edges that keep their
// size when it is stretched.
struct Border {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    friend bool operator==(const Border&, const Border&) = default;
};

// A pivot as a fraction of the rectangle, from its lower-left corner.
struct Pivot {
    float x = 0.5F;
    float y = 0.5F;
    friend bool operator==(const Pivot&, const Pivot&) = default;
};

struct Slice {
    std::string name;
    Rect rect;
    Border border;
    Pivot pivot;
    // Picture pixels per reference pixel of this slice when it differs from its sheet's scale
    // (a sprite rasterised at the size it is drawn); 0: the sheet's.
    float density = 0;
};

// A picture or a part of one. Sprites share their decoded texture and keep
// it alive after their pack is unloaded. `scale` is the picture's pixels per
// reference pixel (2 for the sheets rasterised at twice the size); `density`, when set, is the
// sprite's own (its slice's).
struct Sprite {
    std::string name;
    std::shared_ptr<const image::Image> texture;
    Rect rect;
    Border border;
    Pivot pivot;
    int scale = 1;
    float density = 0;
    float pixelsPerReference() const { return density > 0 ? density : static_cast<float>(scale); }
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
