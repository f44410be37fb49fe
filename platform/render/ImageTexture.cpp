/*
 * Decodes PNG or JPEG bytes into textures and makes sprites that share ownership of them.
 * decodeTexture tries PNG first, then decodeOther, which has jpegSizeAcceptable read the header
 * before SDL2 image gets the data. When both fail the result is null, and sprite and slice pass a
 * null texture on as a null sprite.
 */
#include "platform/render/ImageTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/log/Log.h"

namespace quorva::render {
namespace {

// Reads the frame size from a JPEG header, so oversized pictures are refused
// before the decoder allocates for them.
bool jpegSizeAcceptable(std::span<const std::uint8_t> b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) {
        return false;
    }
    std::size_t i = 2;
    // The furthest byte read below is i + 8, which this bound keeps inside the data.
    while (i + 9 < b.size()) {
        if (b[i] != 0xFF) {
            return false;
        }
        const std::uint8_t marker = b[i + 1];
        // The length is big-endian and counts its own two bytes but not the marker's. 00 10 is 16,
        // so the next marker is 18 bytes on.
        const std::size_t length = (static_cast<std::size_t>(b[i + 2]) << 8) | b[i + 3];
        // C0 to CF open a frame, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditioning).
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The byte at i + 4 is the sample precision; height comes before width.
            const int height = (b[i + 5] << 8) | b[i + 6];
            const int width = (b[i + 7] << 8) | b[i + 8];
            return width > 0 && height > 0 && width <= image::kMaxSide && height <= image::kMaxSide;
        }
        if (length < 2) {
            return false;
        }
        i += 2 + length;
    }
    return false;
}

// JPEG through SDL2 image, with the same size limit as the PNG decoder.
std::optional<image::Image> decodeOther(std::span<const std::uint8_t> bytes) {
    if (!jpegSizeAcceptable(bytes)) {
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        return std::nullopt;
    }
    SDL_Surface* loaded = IMG_LoadJPG_RW(rw);
    // The loader leaves the stream open, and the surface has its own pixels, so it is closed here
    // whether or not loading worked.
    SDL_RWclose(rw);
    if (!loaded) {
        return std::nullopt;
    }
    std::optional<image::Image> out;
    if (loaded->w > 0 && loaded->h > 0 && loaded->w <= image::kMaxSide &&
        loaded->h <= image::kMaxSide) {
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
            image::Image img;
            img.width = rgba->w;
            img.height = rgba->h;
            img.pixels.resize(img.pitch() * static_cast<std::size_t>(img.height));
            // Copied row by row because a surface's rows may be padded beyond the image's pitch.
            for (int y = 0; y < img.height; ++y) {
                std::memcpy(img.pixels.data() + img.pitch() * static_cast<std::size_t>(y),
                            static_cast<const std::uint8_t*>(rgba->pixels) +
                                static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y),
                            img.pitch());
            }
            out = std::move(img);
            SDL_FreeSurface(rgba);
        }
    }
    SDL_FreeSurface(loaded);
    return out;
}

}  // namespace

std::shared_ptr<const image::Image> ImageTexture::pixels() const {
    if (pixels_) {
        return pixels_;
    }
    auto decoded = decode_ ? decode_() : nullptr;
    // A decoded picture must have the size this texture reports. It is not stored, so each call
    // without kept pixels decodes again and the caller should hold on to the result.
    if (!decoded || decoded->width != width_ || decoded->height != height_) {
        return nullptr;
    }
    return decoded;
}

ui::SpritePtr ImageTexture::sprite(std::shared_ptr<const ImageTexture> texture) {
    if (!texture) {
        return nullptr;
    }
    return ui::Sprite::wholeTexture(std::move(texture));
}

ui::SpritePtr ImageTexture::slice(std::shared_ptr<const ImageTexture> texture, std::string name,
                                  ui::Rect rect, ui::Vec2 pivot) {
    if (!texture) {
        return nullptr;
    }
    auto s = std::make_shared<ui::Sprite>();
    s->name = std::move(name);
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    return s;
}

std::shared_ptr<const ImageTexture> decodeTexture(std::string name,
                                                  std::span<const std::uint8_t> bytes) {
    std::string error;
    std::optional<image::Image> picture = image::decodePng(bytes, &error);
    if (!picture) {
        picture = decodeOther(bytes);
    }
    if (!picture) {
        // The reason given is the PNG decoder's, even when the bytes were a JPEG that failed.
        log::warning("decodeTexture " + name + " is not a picture: " + error);
        return nullptr;
    }
    return std::make_shared<ImageTexture>(std::move(name), std::move(*picture));
}

}  // namespace quorva::render
