#include "platform/render/FrameTexture.h"

#include <algorithm>

namespace quorva::render {

void FrameTexture::assign(int width, int height, std::span<const std::uint8_t> pixels) {
    image_.width = width;
    image_.height = height;
    image_.pixels.resize(pixels.size());
    std::copy(pixels.begin(), pixels.end(), image_.pixels.begin());
    ++revision_;
}

}  // namespace quorva::render
