#pragma once

#include <memory>
#include <string>

#include "platform/image/Image.h"
#include "platform/ui/Sprite.h"

namespace quorva::render {

// A picture held in memory for the UI; the renderer uploads it to the
// surface on first use. Made without any surface, so headless runs and asset
// loading can make sprites.
class ImageTexture final : public ui::Texture {
  public:
    ImageTexture(std::string name, image::Image image)
        : ImageTexture(std::move(name), std::make_shared<const image::Image>(std::move(image))) {}
    // Shares a picture decoded elsewhere (a pack's sheet) instead of copying it.
    ImageTexture(std::string name, std::shared_ptr<const image::Image> image)
        : name_(std::move(name)), image_(std::move(image)) {}

    const std::string& name() const override { return name_; }
    int width() const override { return image_->width; }
    int height() const override { return image_->height; }
    const image::Image& image() const { return *image_; }

    // A sprite of the whole picture, or of a slice of it (texture pixels,
    // y from the bottom as the UI counts).
    static ui::SpritePtr sprite(std::shared_ptr<const ImageTexture> texture);
    static ui::SpritePtr slice(std::shared_ptr<const ImageTexture> texture, std::string name,
                               ui::Rect rect, ui::Vec2 pivot = {0.5f, 0.5f});

  private:
    std::string name_;
    std::shared_ptr<const image::Image> image_;  // never null
};

// Decodes PNG (or, through SDL2 image, JPEG) bytes into a texture; null
// when they are not a picture.
std::shared_ptr<const ImageTexture> decodeTexture(std::string name,
                                                  std::span<const std::uint8_t> bytes);

}  // namespace quorva::render
