/*
 * Packs pictures of text lines into shared textures and counts the lines on each. A new line goes
 * to the first page with room, and a page is made only when none has any. Releasing a page's last
 * line destroys its texture but keeps its slot, so the indices held in other places stay valid.
 * The renderer must outlive the atlas.
 */
#include "platform/render/TextAtlas.h"

#include <algorithm>
#include <cstring>

namespace quorva::render {
namespace {

// Transparent pixels kept round every line.
constexpr int kGap = 1;

}  // namespace

TextAtlas::~TextAtlas() {
    for (Page& page : pages_) {
        if (page.texture) {
            SDL_DestroyTexture(page.texture);
        }
    }
}

std::optional<SDL_Rect> TextAtlas::fit(Page& page, int width, int height) {
    const int w = width + 2 * kGap;
    const int h = height + 2 * kGap;
    // With a shelf 20 high, bordered lines of 15 to 20 fit (15 * 4 = 20 * 3); one of 14 looks
    // further, so that little height is wasted.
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
    // The new shelf's x starts at w, just past the line placed now.
    page.shelves.push_back({page.used, h, w});
    const SDL_Rect at{0, page.used, w, h};
    page.used += h;
    return at;
}

std::size_t TextAtlas::makePage() {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
    if (!texture) {
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // In the place of a page given back, else a new one.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (!pages_[i].texture) {
            pages_[i] = {texture, {}, 0, 0};
            return i + 1;
        }
    }
    pages_.push_back({texture, {}, 0, 0});
    return pages_.size();
}

std::optional<TextAtlas::Place> TextAtlas::add(const SDL_Surface& line) {
    // These size limits also ensure that a line fits on an empty page, so the fit() after
    // makePage() yields a place.
    if (line.format == nullptr || line.format->format != SDL_PIXELFORMAT_ARGB8888 ||
        line.w + 2 * kGap > kPageSide || line.h + 2 * kGap > kPageSide) {
        return std::nullopt;
    }
    std::optional<SDL_Rect> at;
    std::size_t index = 0;
    // The increment still runs after a hit, leaving index one past the page found, the same index
    // + 1 form that makePage() returns.
    for (; index < pages_.size() && !at; ++index) {
        if (pages_[index].texture) {
            at = fit(pages_[index], line.w, line.h);
        }
    }
    if (!at) {
        index = makePage();
        if (index == 0) {
            return std::nullopt;
        }
        at = fit(pages_[index - 1], line.w, line.h);
    }
    Page& page = pages_[index - 1];
    // The line with its transparent border, so no pixel of a line packed there before stays.
    const int pitch = at->w * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * at->h, 0);
    // Copied row by row, because the source's pitch may include padding.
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
    // The place leaves out the border, so drawing it shows the line alone.
    return Place{page.texture, {at->x + kGap, at->y + kGap, line.w, line.h}, index - 1};
}

std::size_t TextAtlas::pages() const {
    return static_cast<std::size_t>(
        std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture; }));
}

void TextAtlas::release(const Place& place) {
    // An unknown index or a page already given back is ignored.
    if (place.pageIndex >= pages_.size() || pages_[place.pageIndex].lines == 0) {
        return;
    }
    Page& page = pages_[place.pageIndex];
    if (--page.lines == 0) {
        // Every line gone: the page goes too.
        SDL_DestroyTexture(page.texture);
        // The null texture marks the slot as free for makePage().
        page = Page{};
    }
}

}  // namespace quorva::render
