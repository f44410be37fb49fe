#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorva::render {

// Pictures of text lines packed into shared textures (pages) on shelves, a transparent pixel
// round each, so that lines drawn one after another go to the renderer in one call. A page
// whose lines are all released is given back. A line too big for a page gets none.
class TextAtlas {
  public:
    static constexpr int kPageSide = 512;

    // Where a line lies: its page and its rectangle there, in pixels.
    struct Place {
        SDL_Texture* page = nullptr;
        SDL_Rect rect{};
        std::size_t pageIndex = 0;
    };

    explicit TextAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    // Copies a line's pixels (ARGB8888, as the font engine renders them) into a page; none when
    // they do not fit one or the renderer refuses.
    std::optional<Place> add(const SDL_Surface& line);
    // The line no longer needs its place.
    void release(const Place& place);

    // Pages held now.
    std::size_t pages() const;

  private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;  // where the next line goes
    };
    struct Page {
        SDL_Texture* texture = nullptr;  // none: a page given back
        std::vector<Shelf> shelves;
        int used = 0;  // height taken by shelves
        int lines = 0;
    };
    std::optional<SDL_Rect> fit(Page& page, int width, int height);
    // A fresh page; its index + 1, or 0 when the renderer refuses.
    std::size_t makePage();

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
};

}  // namespace quorva::render
