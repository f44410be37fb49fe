/*
 * Draws small generated pictures through sliced, tiled and cut-out sprites and reads pixels back
 * from the shot. Flat colours mark which part of the picture a pixel came from, so a misplaced
 * border, a gap between slices or a row taken from outside a slice shows up as a wrong colour. The
 * helpers make the picture, give it a border and place it on the harness's canvas.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/ImageTexture.h"
#include "tests/platform/render/RenderHarness.h"

namespace quorva::render {
namespace {

using testing::RenderHarness;
using testing::Rgba;

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kYellow{255, 255, 0, 255}, kWhite{255, 255, 255, 255};

// A square picture of `side` pixels whose pixel colours come from `paint`
// (x, y from the top-left).
std::shared_ptr<const ImageTexture> picture(int side, const std::function<Rgba(int, int)>& paint) {
    // Starts empty and grows row by row from the top, four bytes a pixel, to side * side * 4 bytes
    // in the end.
    image::Image img{side, side, {}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Rgba c = paint(x, y);
            img.pixels.insert(img.pixels.end(), c.begin(), c.end());
        }
    }
    return std::make_shared<ImageTexture>("frame", std::move(img));
}

ui::SpritePtr bordered(std::shared_ptr<const ImageTexture> texture, float border, float perUnit) {
    // Works on a copy, so the border and scale do not alter the sprite that ImageTexture returned.
    auto s = std::make_shared<ui::Sprite>(*ImageTexture::sprite(texture));
    s->border = {border, border, border, border};
    s->pixelsPerUnit = perUnit;
    return s;
}

ui::Image& sliced(RenderHarness& h, ui::Rect r, ui::SpritePtr sprite, ui::ImageType type) {
    auto& image =
        *RenderHarness::box(h.canvas, "sliced", r, ui::Color::white()).getComponent<ui::Image>();
    image.setSprite(std::move(sprite));
    image.setType(type);
    return image;
}

TEST(NineSlice, CornersAndEdgesKeepTheirSizeWhenTheRectangleGrows) {
    // Corners red, edges green, middle blue; the border is 4 UI units at
    // either sheet scale.
    for (const int perUnit : {1, 2}) {
        // At 2 pixels per unit the border is 8 pixels of a 24-pixel picture; 8 / 2 is again 4
        // units, so the same probes serve both scales.
        const int b = 4 * perUnit, side = 12 * perUnit;
        auto texture = picture(side, [&](int x, int y) {
            const bool edgeX = x < b || x >= side - b, edgeY = y < b || y >= side - b;
            // The corner test must come first, because a corner also meets the test for either
            // edge.
            return edgeX && edgeY ? kRed : edgeX || edgeY ? kGreen : kBlue;
        });
        RenderHarness h(48, 32);
        sliced(h, {0, 0, 48, 32}, bordered(texture, static_cast<float>(b), perUnit),
               ui::ImageType::Sliced);
        const Pixels shot = h.shoot();
        const struct {
            int x, y;
            Rgba color;
            const char* what;
        } probes[] = {
            {2, 2, kRed, "top-left corner"},
            {45, 29, kRed, "bottom-right corner"},
            {5, 2, kGreen, "top edge past the corner"},
            {24, 2, kGreen, "top edge"},
            {2, 16, kGreen, "left edge"},
            {45, 8, kGreen, "right edge below the corner"},
            {6, 6, kBlue, "middle near the corner"},
            {24, 16, kBlue, "middle"},
        };
        for (const auto& p : probes) {
            // The tolerance lets slight blending near a slice's border pass and still tells red,
            // green and blue apart.
            EXPECT_TRUE(RenderHarness::near(RenderHarness::at(shot, p.x, p.y), p.color, 40))
                << perUnit << "x: " << p.what << " is "
                << RenderHarness::show(RenderHarness::at(shot, p.x, p.y));
        }
    }
}

TEST(NineSlice, NoSeamBetweenSlicesAtOneAndAHalfTimes) {
    for (const auto type : {ui::ImageType::Sliced, ui::ImageType::Tiled}) {
        auto texture = picture(12, [](int, int) { return kWhite; });
        RenderHarness h(100, 80);
        // The fractional position and size, scaled by 1.5, put the borders between slices off
        // whole pixels, where a gap could open.
        auto& image = sliced(h, {3.3F, 2.7F, 41.1F, 33.3F}, bordered(texture, 4, 1), type);
        image.gameObject().setLocalScale({1.5F, 1.5F, 1});
        const Pixels shot = h.shoot();
        // The drawn area spans about (5, 4)..(66.6, 54) from the bottom-left.
        int dark = 0;
        // The loop stays a few pixels inside the drawn area, since pixels at its outline may be
        // partly covered. Inside, the picture is plain white, so a seam would show as a red value
        // below 250.
        for (int y = 80 - 52; y < 80 - 7; ++y) {
            for (int x = 7; x < 64; ++x) {
                dark += RenderHarness::at(shot, x, y)[0] < 250 ? 1 : 0;
            }
        }
        EXPECT_EQ(dark, 0) << (type == ui::ImageType::Tiled ? "tiled" : "sliced");
    }
}

TEST(NineSlice, TiledMiddleRepeatsAtItsOwnSize) {
    // A 12-pixel picture, border 4: the middle is 2 blue columns then 2 yellow.
    auto texture = picture(12, [](int x, int) {
        // The middle is 20 units wide and holds five tiles of 4. For column 14, (14 - 4) % 4 = 2,
        // the first yellow column of a tile; for column 17 the remainder is 1, which is blue.
        return x < 4 || x >= 8 ? kRed : x < 6 ? kBlue : kYellow;
    });
    RenderHarness h(28, 12);
    sliced(h, {0, 0, 28, 12}, bordered(texture, 4, 1), ui::ImageType::Tiled);
    const Pixels shot = h.shoot();
    // Middle 4..24: blue 4-5, yellow 6-7, blue 8-9, ... red from 24.
    const struct {
        int x;
        Rgba color;
    } probes[] = {{2, kRed},     {5, kBlue},  {6, kYellow},  {9, kBlue},
                  {14, kYellow}, {17, kBlue}, {22, kYellow}, {26, kRed}};
    for (const auto& p : probes) {
        // A wide tolerance, as the stripes are just two pixels across and probes such as column 6
        // lie beside a colour change.
        EXPECT_TRUE(RenderHarness::near(RenderHarness::at(shot, p.x, 6), p.color, 100))
            << "column " << p.x << " is " << RenderHarness::show(RenderHarness::at(shot, p.x, 6));
    }
}

TEST(NineSlice, ASliceShowsExactlyItsOwnRows) {
    // Rows 4..8 of the picture are green and blue only; a stretched slice of
    // them must not reach the red rows above.
    auto texture = picture(12, [](int x, int y) {
        return y < 4 || y >= 8 ? kRed : x < 4 || x >= 8 ? kGreen : kBlue;
    });
    RenderHarness h(48, 24);
    RenderHarness::box(h.canvas, "slice", {0, 0, 48, 24}, ui::Color::white())
        .getComponent<ui::Image>()
        ->setSprite(ImageTexture::slice(texture, "middle", {0, 4, 12, 4}));
    const Pixels shot = h.shoot();
    EXPECT_EQ(RenderHarness::brightPixels(shot, 0, 0, 48, 24), 0);
}

}  // namespace
}  // namespace quorva::render
