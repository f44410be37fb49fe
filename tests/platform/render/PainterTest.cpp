/*
 * Paints quads on small off-screen surfaces and reads the pixels back to check blending, nested
 * clips and refused sizes. A test clears, fills through the painter and then calls readPixels on
 * the surface that painter was built on. Painter y and pixel rows run the same way, with row 0 at
 * y 0.
 */
#include "platform/render/Painter.h"

#include <gtest/gtest.h>

#include <array>

namespace quorva::render {
namespace {

std::array<int, 4> pixelAt(const Pixels& p, int x, int y) {
    const auto i = (static_cast<std::size_t>(y) * p.width + x) * 4;
    return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

std::array<Point, 4> box(float x, float y, float w, float h) {
    return {Point{x, y}, Point{x + w, y}, Point{x + w, y + h}, Point{x, y + h}};
}

TEST(Painter, FillsBlendsAndClips) {
    auto surface = OffscreenSurface::create(16, 8);
    ASSERT_NE(surface, nullptr);
    Painter painter(*surface);
    painter.clear({0, 0, 0, 1});
    painter.fillQuad(box(0, 0, 8, 8), {1, 0, 0, 1});
    // Half-opaque blue gives 255 * 0.5, about 128. Over the red quad that is (128, 0, 128) at (6,
    // 6), and over the black clear (0, 0, 128) at (10, 6). Alpha stays 255 in both.
    painter.fillQuad(box(4, 0, 8, 8), {0, 0, 1, 0.5f});
    painter.pushClip(12, 0, 2, 4);
    painter.pushClip(0, 0, 13, 8);  // cut down to x 12..13, y 0..4
    painter.fillQuad(box(0, 0, 16, 8), {0, 1, 0, 1});
    painter.popClip();
    painter.popClip();
    const Pixels pixels = surface->readPixels();
    ASSERT_EQ(pixels.width, 16);
    struct Row {
        int x, y;
        std::array<int, 4> rgba;
    };
    const Row rows[] = {
        {1, 1, {255, 0, 0, 255}},  {6, 6, {128, 0, 128, 255}}, {10, 6, {0, 0, 128, 255}},
        {12, 1, {0, 255, 0, 255}}, {13, 6, {0, 0, 0, 255}},    {14, 1, {0, 0, 0, 255}},
    };
    for (const auto& row : rows) {
        const auto got = pixelAt(pixels, row.x, row.y);
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(got[c], row.rgba[c], 2) << row.x << "," << row.y << " channel " << c;
        }
    }
}

TEST(Painter, EmptyClipDrawsNothing) {
    auto surface = OffscreenSurface::create(4, 4);
    ASSERT_NE(surface, nullptr);
    Painter painter(*surface);
    painter.clear({0, 0, 0, 1});
    painter.pushClip(0, 0, 2, 2);
    // This clip shares no pixel with the first one, 3..4 against 0..2 on both axes. The empty
    // intersection must still count as a clip: treated as no clip, it would let the white quad
    // fill the surface.
    painter.pushClip(3, 3, 1, 1);
    painter.fillQuad(box(0, 0, 4, 4), {1, 1, 1, 1});
    painter.popClip();
    painter.popClip();
    const Pixels pixels = surface->readPixels();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(pixelAt(pixels, x, y)[0], 0) << x << "," << y;
        }
    }
}

TEST(OffscreenSurface, RefusesEmptySizes) {
    EXPECT_EQ(OffscreenSurface::create(0, 10), nullptr);
    EXPECT_EQ(OffscreenSurface::create(10, -1), nullptr);
}

}  // namespace
}  // namespace quorva::render
