/*
 * Converts between PNG bytes and tightly packed RGBA pixels through SDL surfaces. Reading starts
 * with checkHeader(), which pngSize() and decodePng() share so that both accept the same headers;
 * decodePng() then loads, converts if needed and copies the rows out. encodePng() goes the other
 * way, wrapping the caller's pixels in a surface and saving it through a stream whose callbacks
 * append to a vector.
 */
#include "platform/image/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>

namespace quorva::image {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Puts the first byte highest, whatever the machine's byte order: 00 00 01 00 gives 256.
std::uint32_t readBigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// Returns false so that a check can report and leave in one statement; a null error drops the
// text.
bool fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

// Checks the signature and the header's size before the decoder allocates.
bool checkHeader(std::span<const std::uint8_t> bytes, std::string* error) {
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height. The fixed offsets below rely on this.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
        return fail(error, "not a PNG picture");
    }
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return fail(error, "PNG header missing");
    }
    const auto w = readBigEndian(bytes.data() + 16);
    const auto h = readBigEndian(bytes.data() + 20);
    // With both sides at most 8192, the RGBA pixels take at most 8192 * 8192 * 4 bytes, or 256
    // MiB.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        return fail(error, "PNG picture size out of range");
    }
    return true;
}

}  // namespace

std::optional<Size> pngSize(std::span<const std::uint8_t> bytes) {
    if (!checkHeader(bytes, nullptr)) {
        return std::nullopt;
    }
    // The casts cannot overflow, since checkHeader() has limited both sides to kMaxSide.
    return Size{static_cast<int>(readBigEndian(bytes.data() + 16)),
                static_cast<int>(readBigEndian(bytes.data() + 20))};
}

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    if (!checkHeader(bytes, error)) {
        return std::nullopt;
    }
    // The stream reads straight from the caller's bytes without copying, so they must stay in
    // place until it is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        fail(error, SDL_GetError());
        return std::nullopt;
    }
    Surface decoded(IMG_LoadPNG_RW(rw));
    // The loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
    if (!decoded) {
        fail(error, std::string("PNG decode failed: ") + IMG_GetError());
        return std::nullopt;
    }
    // A picture decoded as RGBA already is not converted; a converted one frees the decoded
    // pixels before they are copied out (a sheet is held twice at most, not three times).
    Surface rgba = std::move(decoded);
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before reset() frees the old surface. If it fails, rgba becomes null
        // and the next check reports it.
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) {
        fail(error, std::string("pixel conversion failed: ") + SDL_GetError());
        return std::nullopt;
    }
    Image out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(out.pitch() * static_cast<std::size_t>(out.height));
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // Rows are copied one at a time because the surface's pitch may exceed the packed one; a row 3
    // pixels wide takes 12 bytes in out.
    for (int y = 0; y < out.height; ++y) {
        std::memcpy(out.pixels.data() + out.pitch() * static_cast<std::size_t>(y),
                    src + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y),
                    out.pitch());
    }
    return out;
}

std::vector<std::uint8_t> encodePng(const Image& image) {
    // The surface will read height rows of pitch() bytes, so the buffer must hold exactly that: a
    // 2 by 2 picture needs 16 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != image.pitch() * static_cast<std::size_t>(image.height)) {
        return {};
    }
    // The surface borrows the pixels rather than copying them, and freeing it leaves them alone.
    // The cast is needed because SDL takes a non-const pointer; saving only reads them.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, 32,
        static_cast<int>(image.pitch()), SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return {};
    }
    // Written into a buffer that grows as the file does.
    std::vector<std::uint8_t> buffer;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        return {};
    }
    // Callbacks without captures find the vector through this pointer, so buffer must outlive the
    // stream.
    rw->hidden.unknown.data1 = &buffer;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // Writes only append, so the position reported is the end of the buffer.
    rw->seek = [](SDL_RWops* ops, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // Returns the number of objects, not bytes: size 1 and count 8 append 8 bytes and return 8.
    rw->write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ops) -> int {
        SDL_FreeRW(ops);
        return 0;
    };
    // The final 1 makes the save close the stream, which runs the close callback and frees rw, so
    // it must not be used afterwards.
    const bool ok = IMG_SavePNG_RW(surface.get(), rw, 1) == 0;
    if (!ok || buffer.empty()) {
        return {};
    }
    buffer.shrink_to_fit();
    return buffer;
}

}  // namespace quorva::image
