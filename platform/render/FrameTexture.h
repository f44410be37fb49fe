#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/image/Image.h"
#include "platform/ui/Sprite.h"

namespace quorva::render {

// A texture whose pixels change from frame to frame (video). Each assign()
// moves the revision on; the renderer uploads again when it changed. The
// object stays the same across sizes, so sprites made of it stay valid.
class FrameTexture final : public ui::Texture {
  public:
    explicit FrameTexture(std::string name) : name_(std::move(name)) {}

    const std::string& name() const override { return name_; }
    int width() const override { return image_.width; }
    int height() const override { return image_.height; }
    const image::Image& image() const { return image_; }
    std::uint64_t revision() const { return revision_; }
    // Changes whenever any frame texture's pixels change.
    static std::uint64_t latestRevision();

    // RGBA8 rows top to bottom; `pixels` holds width * height * 4 bytes.
    void assign(int width, int height, std::span<const std::uint8_t> pixels);
    // The same rows in reverse order: the bottom row first.
    void assignRowsReversed(int width, int height, std::span<const std::uint8_t> pixels);

  private:
    std::string name_;
    image::Image image_;
    std::uint64_t revision_ = 0;
};

}  // namespace quorva::render
