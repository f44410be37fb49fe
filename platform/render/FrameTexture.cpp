/*
 * Replaces a texture's pixels in place and counts the change twice, in the texture's own revision
 * and in a total shared by all, so a reader can ask first whether any texture changed and then
 * which.
 */
#include "platform/render/FrameTexture.h"

#include <algorithm>

namespace quorva::render {
namespace {

std::uint64_t gRevisions = 0;

}  // namespace

std::uint64_t FrameTexture::latestRevision() {
    return gRevisions;
}

void FrameTexture::assign(int width, int height, std::span<const std::uint8_t> pixels) {
    image_.width = width;
    image_.height = height;
    image_.pixels.resize(pixels.size());
    std::copy(pixels.begin(), pixels.end(), image_.pixels.begin());
    ++revision_;
    ++gRevisions;
}

void FrameTexture::assignRowsReversed(int width, int height, std::span<const std::uint8_t> pixels) {
    image_.width = width;
    image_.height = height;
    image_.pixels.resize(pixels.size());
    const std::size_t pitch = image_.pitch();
    for (int row = 0; row < height; ++row) {
        const auto from = pixels.begin() + static_cast<std::ptrdiff_t>(row * pitch);
        // With a height of 3, source rows 0, 1 and 2 land in rows 2, 1 and 0.
        std::copy(from, from + static_cast<std::ptrdiff_t>(pitch),
                  image_.pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * pitch));
    }
    ++revision_;
    ++gRevisions;
}

}  // namespace quorva::render
