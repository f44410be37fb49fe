#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Geometry.h"

namespace quorva::ui {

// A picture held by the drawing layer; the UI only needs its name and size.
class Texture {
  public:
    virtual ~Texture() = default;
    virtual const std::string& name() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

// Nine-slice borders in texture pixels: the edges kept at their size when a
// sliced image stretches, the middle tiled or stretched.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A region of a texture drawn as an image.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect rect;               // in texture pixels
    Vec2 pivot{0.5F, 0.5F};  // fraction of the rect
    SpriteBorder border;
    float pixelsPerUnit = 1;  // texture pixels per UI unit (2 for a double-size sheet)

    // The rect's size in UI units.
    Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

    // A sprite covering the whole texture, pivot at the lower left.
    static std::shared_ptr<const Sprite> wholeTexture(std::shared_ptr<const Texture> texture);
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Where templates look sprites up by name (the loaded asset packs). None when absent.
class SpriteSource {
  public:
    virtual ~SpriteSource() = default;
    virtual SpritePtr sprite(std::string_view name) const = 0;
};

}  // namespace quorva::ui
