#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorva::image {

// A decoded picture: rows top to bottom, four bytes per pixel (R, G, B, A).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::size_t pitch() const { return static_cast<std::size_t>(width) * 4; }
    friend bool operator==(const Image&, const Image&) = default;
};

// Largest side accepted when decoding, so a crafted header cannot make us
// allocate gigabytes.
inline constexpr int kMaxSide = 8192;

// Decodes a PNG held in memory. On failure returns none and, when given,
// fills `error` with the reason.
std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// A PNG's size from its header, checked as decoding checks it; none when the bytes are no PNG.
struct Size {
    int width = 0;
    int height = 0;
};
std::optional<Size> pngSize(std::span<const std::uint8_t> bytes);

// Encodes a picture as PNG; an empty vector when the picture is malformed.
std::vector<std::uint8_t> encodePng(const Image& image);

}  // namespace quorva::image
