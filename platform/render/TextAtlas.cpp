#include "platform/render/TextAtlas.h"

#include <cstring>

namespace quorva::render {
namespace {

// Transparent pixels kept round every line.
constexpr int kGap = 1;

}  // namespace

TextAtlas::~TextAtlas() {
    for (Page& page : pages_) {
        SDL_DestroyTexture(page.texture);
    }
}

std::optional<SDL_Rect> TextAtlas::fit(Page& page, int width, int height) {
    const int w = width + 2 * kGap;
    const int h = height + 2 * kGap;
    for (Shelf& shelf : page.shelves) {
        // A shelf takes lines up to its height, not much lower ones.
        if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.x + w <= kPageSide) {
            const SDL_Rect at{shelf.x, shelf.y, w, h};
            shelf.x += w;
            return at;
        }
    }
    if (page.used + h > kPageSide || w > kPageSide) {
        return std::nullopt;
    }
    page.shelves.push_back({page.used, h, w});
    const SDL_Rect at{0, page.used, w, h};
    page.used += h;
    return at;
}

bool TextAtlas::makePage() {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
    if (!texture) {
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    pages_.push_back({texture, {}, 0, 0});
    return true;
}

std::optional<TextAtlas::Place> TextAtlas::add(const SDL_Surface& line) {
    if (line.format == nullptr || line.format->format != SDL_PIXELFORMAT_ARGB8888 ||
        line.w + 2 * kGap > kPageSide || line.h + 2 * kGap > kPageSide) {
        return std::nullopt;
    }
    std::optional<SDL_Rect> at;
    std::size_t index = 0;
    for (; index < pages_.size() && !at; ++index) {
        Page& page = pages_[index];
        if (page.lines == 0) {
            page.shelves.clear();  // every line gone: packed afresh
            page.used = 0;
        }
        at = fit(page, line.w, line.h);
    }
    if (!at) {
        if (!makePage()) {
            return std::nullopt;
        }
        index = pages_.size();
        at = fit(pages_.back(), line.w, line.h);
    }
    Page& page = pages_[index - 1];
    // The line with its transparent border, so no pixel of a line packed there before stays.
    const int pitch = at->w * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * at->h, 0);
    for (int y = 0; y < line.h; ++y) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(y + kGap) * pitch + kGap * 4,
                    static_cast<const std::uint8_t*>(line.pixels) +
                        static_cast<std::size_t>(y) * line.pitch,
                    static_cast<std::size_t>(line.w) * 4);
    }
    if (SDL_UpdateTexture(page.texture, &*at, pixels.data(), pitch) != 0) {
        return std::nullopt;
    }
    ++page.lines;
    return Place{page.texture, {at->x + kGap, at->y + kGap, line.w, line.h}, index - 1};
}

void TextAtlas::release(const Place& place) {
    if (place.pageIndex < pages_.size() && pages_[place.pageIndex].lines > 0) {
        --pages_[place.pageIndex].lines;
    }
}

}  // namespace quorva::render
