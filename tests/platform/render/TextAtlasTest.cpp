/*
 * Packs blank lines into a TextAtlas and checks that they share pages without overlapping and that
 * a page goes back once its last line is released. The atlas works on the off-screen surface's
 * renderer, so the surface is declared first and outlives it. A Place returned by add is what
 * release needs later, so the test keeps them all.
 */
#include "platform/render/TextAtlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/Surface.h"

namespace quorva::render {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Line = std::unique_ptr<SDL_Surface, SurfaceFree>;

Line line(int w, int h) {
    return Line(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

TEST(TextAtlas, LinesShareAPageApartUntilItIsFullAndAPageAllReleasedGoesBack) {
    auto surface = OffscreenSurface::create(8, 8);
    ASSERT_NE(surface, nullptr);
    TextAtlas atlas(surface->renderer());
    std::vector<TextAtlas::Place> places;
    for (const auto& [w, h] : {std::pair{200, 20}, {200, 20}, {300, 18}, {120, 40}}) {
        // The temporary surface is freed when this statement ends, so the Place must not depend on
        // it.
        auto placed = atlas.add(*line(w, h));
        ASSERT_TRUE(placed) << w << "x" << h;
        EXPECT_EQ(placed->rect.w, w);
        EXPECT_EQ(placed->rect.h, h);
        places.push_back(*placed);
    }
    EXPECT_EQ(atlas.pages(), 1u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].page, places[0].page);
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            EXPECT_FALSE(SDL_HasIntersection(&places[i].rect, &places[j].rect)) << i << "," << j;
        }
    }
    // A line exactly as wide as the page is already refused, and add returns an empty result.
    EXPECT_FALSE(atlas.add(*line(TextAtlas::kPageSide, 10))) << "wider than a page";

    // A page's worth of tall lines: the last goes to a second page.
    std::vector<TextAtlas::Place> tall;
    // Two columns of 98-high lines would about fill a page of their own. The four lines placed
    // earlier already take room, so some spill onto a second page.
    for (int i = 0; i < 2 * (TextAtlas::kPageSide / 100); ++i) {
        auto placed = atlas.add(*line(TextAtlas::kPageSide / 2 - 2, 98));
        ASSERT_TRUE(placed);
        tall.push_back(*placed);
    }
    EXPECT_EQ(atlas.pages(), 2u);
    for (const auto& p : places) {
        atlas.release(p);
    }
    EXPECT_EQ(atlas.pages(), 2u) << "the first page still holds tall lines";
    for (const auto& p : tall) {
        atlas.release(p);
    }
    EXPECT_EQ(atlas.pages(), 0u);
}

}  // namespace
}  // namespace quorva::render
