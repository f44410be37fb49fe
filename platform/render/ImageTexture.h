#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/image/Image.h"
#include "platform/ui/Sprite.h"

namespace quorva::render {

// A picture for the UI; the renderer uploads it to the surface on first use. Made
// without any surface, so headless runs and asset loading can make sprites. A pack's
// sheet holds no pixels: they are decoded when read (an upload, again after the texture
// was dropped) and let go once the reader is done, so they are never kept beside the
// uploaded texture.
class ImageTexture final : public ui::Texture {
  public:
    // Decodes the picture; null when it does not decode.
    using Decode = std::function<std::shared_ptr<const image::Image>()>;

    ImageTexture(std::string name, image::Image image)
        : ImageTexture(std::move(name), std::make_shared<const image::Image>(std::move(image))) {}
    // Shares a picture decoded elsewhere (a pack's sheet) instead of copying it.
    ImageTexture(std::string name, std::shared_ptr<const image::Image> image)
        : name_(std::move(name)),
          width_(image->width),
          height_(image->height),
          pixels_(std::move(image)) {}

    // A picture of that size whose pixels are decoded only when read.
    ImageTexture(std::string name, int width, int height, Decode decode)
        : name_(std::move(name)), width_(width), height_(height), decode_(std::move(decode)) {}

    const std::string& name() const override { return name_; }
    int width() const override { return width_; }
    int height() const override { return height_; }

    // The pixels: those held, else decoded now for the caller (and not kept); null when they
    // do not decode to the picture's size.
    std::shared_ptr<const image::Image> pixels() const;

    // A sprite of the whole picture, or of a slice of it (texture pixels,
    // y from the bottom as the UI counts).
    static ui::SpritePtr sprite(std::shared_ptr<const ImageTexture> texture);
    static ui::SpritePtr slice(std::shared_ptr<const ImageTexture> texture, std::string name,
                               ui::Rect rect, ui::Vec2 pivot = {0.5f, 0.5f});

  private:
    std::string name_;
    int width_;
    int height_;
    std::shared_ptr<const image::Image> pixels_;  // null when decoded on each read
    Decode decode_;
};

// Decodes PNG (or, through SDL2 image, JPEG) bytes into a texture; null
// when they are not a picture.
std::shared_ptr<const ImageTexture> decodeTexture(std::string name,
                                                  std::span<const std::uint8_t> bytes);

}  // namespace quorva::render
