#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorva::render {

// What is left of a drawn item to compare the next frame with.
struct DrawnItem {
    std::uint64_t hash = 0;
    SDL_Rect bounds{};
};

// Where the picture of `after` can differ from that of `before` on a surface of `area`: the
// items both frames draw in the same order are matched, and the bounds of every item left
// unmatched on either side are damaged. Outside the damage every pixel is covered by the same
// items in the same order, so it is the same. The regions are disjoint, at most `most` of
// them, inside `area`; none when the frames are alike; the whole area when damage covers most
// of it anyway.
std::vector<SDL_Rect> frameDamage(std::span<const DrawnItem> before,
                                  std::span<const DrawnItem> after, SDL_Rect area,
                                  std::size_t most = 8);

// The window pixels that show `regions` of a picture drawn in logical units into `viewport`
// (logical units) at `scale` window pixels a unit, on a window of `window` pixels: whole
// pixels around each region and one more on each side (scaling blends pixels across a
// region's edge), cut to the window; regions wholly outside it are left out.
std::vector<SDL_Rect> windowRegions(std::span<const SDL_Rect> regions, SDL_Rect viewport,
                                    SDL_FPoint scale, SDL_Point window);

}  // namespace quorva::render
