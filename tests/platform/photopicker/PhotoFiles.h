/*
 * Makes picture files for the photo picker tests, good ones and deliberately broken ones, and
 * gives them a temporary folder to live in. A test draws a gradient, turns it into JPEG or PNG
 * bytes, may alter those bytes, and writes them below a TempDir. The header-only helpers announce
 * sizes without holding that many pixels, so size limits can be tested with tiny files.
 */
#pragma once

#include <turbojpeg.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/image/Image.h"

namespace quorva::photopicker::testing {

// A picture of w × h whose pixels tell where they came from.
inline image::Image gradient(int w, int h) {
    image::Image picture{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            auto* p = picture.pixels.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            // Red runs from 0 at the left edge to 255 at the right: at width 900, x = 450 gives
            // 450 * 255 / 899 = 127. The max keeps a picture one pixel wide from dividing by zero.
            p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, w - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, h - 1));
            p[2] = 90;
            p[3] = 255;
        }
    }
    return picture;
}

inline std::vector<std::uint8_t> jpeg(const image::Image& picture) {
    tjhandle tj = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With out null, TurboJPEG allocates the buffer itself, which is why it is released with
    // tjFree after the copy. Full chroma (4:4:4) at quality 90 keeps the colours close to the
    // gradient.
    tjCompress2(tj, picture.pixels.data(), picture.width, picture.width * 4, picture.height,
                TJPF_RGBA, &out, &size, TJSAMP_444, 90, 0);
    std::vector<std::uint8_t> bytes(out, out + size);
    tjFree(out);
    tjDestroy(tj);
    return bytes;
}

// The JPEG with an Exif block carrying a GPS marker right after its start.
inline std::vector<std::uint8_t> withLocation(std::vector<std::uint8_t> bytes) {
    // The explicit length 6 keeps the two zero bytes that end the Exif identifier; without it the
    // string would stop at the first.
    const std::string exif = std::string("Exif\0\0", 6) + "GPSLatitude=48.8584;GPSLongitude=2.2945";
    // A JPEG segment length counts its own two bytes but not the marker: 6 + 39 + 2 = 47 here.
    const auto length = static_cast<std::uint16_t>(exif.size() + 2);
    std::vector<std::uint8_t> block{0xFF, 0xE1, static_cast<std::uint8_t>(length >> 8),
                                    static_cast<std::uint8_t>(length & 0xFF)};
    block.insert(block.end(), exif.begin(), exif.end());
    // The first two bytes are the start-of-image marker, which has to stay in front, so the input
    // must hold at least those.
    bytes.insert(bytes.begin() + 2, block.begin(), block.end());
    return bytes;
}

// A PNG signature and header announcing w × h, and nothing after it.
inline std::vector<std::uint8_t> pngHeaderOnly(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (auto v : {w, h}) {
        // PNG stores its numbers with the highest byte first, so 20000 (0x4E20) becomes 00 00 4E
        // 20.
        for (int shift = 24; shift >= 0; shift -= 8) {
            b.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    }
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// A small JPEG whose frame header announces w × h; only the header is true.
inline std::vector<std::uint8_t> jpegHeaderSaying(std::uint16_t w, std::uint16_t h) {
    auto bytes = jpeg(gradient(16, 16));
    // Looks for the baseline frame marker FF C0. After it come two bytes of length and one of
    // precision, so the height sits at offset 5 and the width at offset 7; the loop bound keeps
    // offset 8 inside the data.
    for (std::size_t i = 2; i + 8 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 5] = static_cast<std::uint8_t>(h >> 8);
            bytes[i + 6] = static_cast<std::uint8_t>(h & 0xFF);
            bytes[i + 7] = static_cast<std::uint8_t>(w >> 8);
            bytes[i + 8] = static_cast<std::uint8_t>(w & 0xFF);
            break;
        }
    }
    return bytes;
}

// Replaces what the file held before, and writes through a symbolic link to its target.
inline void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as empty.
inline std::vector<std::uint8_t> read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder, removed at the end.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        // mkdtemp writes the unique name over the X's, so the pattern has to be a string that can
        // be modified.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorva-pick-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace quorva::photopicker::testing
