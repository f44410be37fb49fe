#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/image/Image.h"

namespace quorva::packer {

// An SVG document's own size in pixels: its width and height, or its view box when it gives
// none. None, with the reason in error, when it does not parse or has no size.
struct SvgSize {
    double width = 0;
    double height = 0;
};
std::optional<SvgSize> svgSize(std::span<const std::uint8_t> svg, std::string* error);

// Draws an SVG document at `scale` times its own size (its width and height,
// or its view box when it gives none), each side rounded up to whole pixels.
// None, with the reason in error, when the document does not parse, has no
// size, or a side would exceed image::kMaxSide.
std::optional<image::Image> rasteriseSvg(std::span<const std::uint8_t> svg, double scale,
                                         std::string* error);

}  // namespace quorva::packer
