/*
 * Builds small object trees in a RenderHarness, shoots them and probes single pixels for draw
 * order, alpha, masks, fills, sprites, text, skeletons and particles. Boxes are placed by their
 * lower-left corner with y going up, while probes count y from the top: a box at y 16 and 16 high
 * on a 32-high canvas covers probe rows 0 to 15. A change to the tree shows at the next shoot,
 * which lays out, advances the clock and draws. The texture tests also follow the renderer's cache
 * count from one shoot to the next. Measuring, screenshots and picture decoding are checked at the
 * end or in between without such probes.
 */
#include "platform/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/anim/ParticleEffect.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/render/FrameTexture.h"
#include "platform/render/ImageTexture.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TtfTextMeasurer.h"
#include "tests/platform/render/RenderHarness.h"

namespace quorva::render {
namespace {

using testing::RenderHarness;
using testing::Rgba;

// All are opaque, because the surface reads back alpha 255 even where nothing was drawn. kBlack is
// also that empty background.
constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255},
    kCyan{0, 255, 255, 255}, kMagenta{255, 0, 255, 255}, kBlack{0, 0, 0, 255},
    kWhite{255, 255, 255, 255}, kGreen{0, 255, 0, 255};

struct Probe {
    int x, y;  // from the top-left
    Rgba color;
    const char* what;
};

// Compares with near's default tolerance of 3 per channel, so a half blend passes as 127 or 128. A
// failed probe does not stop the ones after it. Probes must lie inside the surface, since the
// pixel lookup checks no range.
void expectPixels(const Pixels& pixels, std::initializer_list<Probe> probes) {
    for (const auto& p : probes) {
        EXPECT_TRUE(RenderHarness::near(RenderHarness::at(pixels, p.x, p.y), p.color))
            << p.what << " at " << p.x << "," << p.y << " is "
            << RenderHarness::show(RenderHarness::at(pixels, p.x, p.y));
    }
}

TEST(SceneRenderer, OrderAlphaVisibilityAndMasks) {
    RenderHarness h(64, 32);
    auto& bg = RenderHarness::box(h.canvas, "bg", {0, 0, 64, 32}, ui::Color::red());
    RenderHarness::box(bg, "left", {0, 0, 16, 32}, ui::Color{0, 0, 1, 1});
    auto& faded = RenderHarness::box(bg, "faded", {16, 0, 16, 32}, ui::Color::green());
    // Half of the green box over the red background gives 255 * 0.5 in both channels, the (128,
    // 128, 0) probed at (24, 16).
    faded.addComponent<ui::CanvasGroup>().setAlpha(0.5f);
    // Covers columns 32 to 39 and probe rows 0 to 15. That puts (36, 8) inside, (36, 24) below and
    // (44, 8) to the right.
    auto& viewport = RenderHarness::box(bg, "viewport", {32, 16, 8, 16}, std::nullopt);
    viewport.addComponent<ui::RectMask>();
    // Placed relative to the viewport, this reaches from -68 to 232 across and covers the whole
    // surface, so wherever magenta is absent the mask or a later sibling is the cause.
    RenderHarness::box(viewport, "content", {-100, -100, 300, 300}, ui::Color{1, 0, 1, 1});
    RenderHarness::box(bg, "under", {48, 0, 16, 16}, ui::Color{1, 1, 0, 1});
    // Overlaps the yellow box in columns 56 to 63 alone, so (60, 24) tests the order of siblings
    // while (50, 24) shows yellow uncovered.
    RenderHarness::box(bg, "over", {56, 0, 8, 16}, ui::Color{0, 1, 1, 1});
    // As the last child with the size of the surface, it would turn all probes white if inactive
    // objects were drawn.
    RenderHarness::box(bg, "hidden", {0, 0, 64, 32}, ui::Color::white()).setActive(false);

    expectPixels(h.shoot(), {
                                {8, 16, kBlue, "first child over its parent"},
                                {24, 16, {128, 128, 0, 255}, "group alpha halves the green"},
                                {36, 8, kMagenta, "content inside the mask"},
                                {36, 24, kRed, "content below the mask is cut"},
                                {44, 8, kRed, "content right of the mask is cut"},
                                {50, 24, kYellow, "earlier sibling"},
                                {60, 24, kCyan, "later sibling on top"},
                            });
}

TEST(SceneRenderer, HiddenCanvasGroupAndCanvasOrder) {
    RenderHarness h(8, 8);
    RenderHarness::box(h.canvas, "a", {0, 0, 8, 8}, ui::Color::red());
    auto& front = h.scene.createObject("Front");
    front.addComponent<ui::Canvas>().setSortingOrder(5);
    auto& ghost = RenderHarness::box(front, "ghost", {0, 0, 4, 8}, ui::Color::green());
    ghost.addComponent<ui::CanvasGroup>().setAlpha(0);
    RenderHarness::box(front, "b", {4, 0, 4, 8}, ui::Color{0, 0, 1, 1});
    // Front was created later, so by creation order its blue box would cover (6, 4). Sorting order
    // 9 against 5 puts the red box over it.
    h.canvas.getComponent<ui::Canvas>()->setSortingOrder(9);  // drawn last
    expectPixels(h.shoot(), {{2, 4, kRed, "zero alpha draws nothing"},
                             {6, 4, kRed, "higher sorting order on top"}});
}

TEST(SceneRenderer, FilledImages) {
    struct Row {
        const char* name;
        ui::FillMethod method;
        // What the number means depends on the method. In the rows below, horizontal 0 starts at
        // the left and 1 at the right, vertical 0 at the bottom and radial 2 at the top.
        int origin;
        bool clockwise;
        float amount;
        std::vector<std::pair<std::pair<int, int>, bool>> lit;  // (x, y from top) -> drawn
    };
    // The probes follow from the amount: a quarter of 32 columns from the right is 24 to 31, so x
    // 28 is lit and x 20 is dark. A clockwise quarter from the top is the upper right quadrant,
    // and (30, 1) shows that the sweep reaches into the corner instead of stopping at a circle.
    // Three quarters the other way leave just that quadrant dark.
    const Row rows[] = {
        {"left half",
         ui::FillMethod::Horizontal,
         0,
         true,
         0.5f,
         {{{8, 16}, true}, {{24, 16}, false}}},
        {"from the right",
         ui::FillMethod::Horizontal,
         1,
         true,
         0.25f,
         {{{28, 16}, true}, {{20, 16}, false}}},
        {"bottom quarter",
         ui::FillMethod::Vertical,
         0,
         true,
         0.25f,
         {{{16, 30}, true}, {{16, 20}, false}}},
        {"quarter clockwise from the top",
         ui::FillMethod::Radial360,
         2,
         true,
         0.25f,
         {{{24, 8}, true}, {{8, 8}, false}, {{24, 24}, false}, {{8, 24}, false}, {{30, 1}, true}}},
        {"three quarters anticlockwise from the top",
         ui::FillMethod::Radial360,
         2,
         false,
         0.75f,
         {{{24, 8}, false}, {{8, 8}, true}, {{8, 24}, true}, {{24, 24}, true}}},
        {"empty", ui::FillMethod::Radial360, 0, true, 0.0f, {{{16, 16}, false}}},
    };
    for (const auto& row : rows) {
        RenderHarness h(32, 32);
        auto& o = RenderHarness::box(h.canvas, "fill", {0, 0, 32, 32}, ui::Color::white());
        auto* image = o.getComponent<ui::Image>();
        image->setType(ui::ImageType::Filled);
        image->setFillMethod(row.method);
        image->setFillOrigin(row.origin);
        image->setFillClockwise(row.clockwise);
        image->setFillAmount(row.amount);
        const Pixels pixels = h.shoot();
        for (const auto& [xy, on] : row.lit) {
            // The image is white on black, so the red channel alone tells drawn from not drawn.
            EXPECT_EQ(RenderHarness::at(pixels, xy.first, xy.second)[0] > 128, on)
                << row.name << " at " << xy.first << "," << xy.second;
        }
    }
}

// Pixel rows run from the top here, whereas slice rectangles count y from the bottom. Every call
// makes a new texture object, even though the pixels are equal, and the cache tests depend on
// that.
std::shared_ptr<const ImageTexture> fourColours() {
    image::Image img;
    img.width = img.height = 2;
    img.pixels = {255, 0, 0,   255, 0,   255, 0,   255,   // top row: red, green
                  0,   0, 255, 255, 255, 255, 255, 255};  // bottom row: blue, white
    return std::make_shared<ImageTexture>("quad", std::move(img));
}

TEST(SceneRenderer, SpritesSlicesAndRawImages) {
    RenderHarness h(64, 32);
    auto texture = fourColours();
    auto& whole = RenderHarness::box(h.canvas, "whole", {0, 0, 32, 32}, ui::Color::white());
    whole.getComponent<ui::Image>()->setSprite(ImageTexture::sprite(texture));
    // The slice of the top-right texel (texture pixels, y from the bottom).
    auto& slice = RenderHarness::box(h.canvas, "slice", {32, 16, 16, 16}, ui::Color::white());
    slice.getComponent<ui::Image>()->setSprite(ImageTexture::slice(texture, "green", {1, 1, 1, 1}));
    auto& raw = RenderHarness::box(h.canvas, "raw", {48, 0, 16, 16}, std::nullopt);
    raw.addComponent<ui::RawImage>().setTexture(texture);
    // Texels are sampled linearly: each shows pure towards its own corner, and between two
    // the colours blend.
    const Pixels drawn = h.shoot();
    expectPixels(drawn, {
                            {3, 3, kRed, "top-left texel"},
                            {28, 3, kGreen, "top-right texel"},
                            {3, 28, kBlue, "bottom-left texel"},
                            {28, 28, kWhite, "bottom-right texel"},
                            {40, 8, kGreen, "slice"},
                            {49, 17, kRed, "raw image top-left"},
                            {62, 30, kWhite, "raw image bottom-right"},
                            {40, 24, kBlack, "nothing drawn"},
                        });
    // Stretched to 32 pixels, the two texels have their centres at x 8 and 24. Column 16 lies
    // about midway, so red and green both come near 128. Row 3 is above the upper centres at y 8,
    // so no blue from the bottom row mixes in.
    const Rgba between = RenderHarness::at(drawn, 16, 3);
    EXPECT_TRUE(between[0] > 64 && between[1] > 64 && between[2] < 32)
        << "red and green blend between their texels: " << RenderHarness::show(between);
    // The whole sprite, the slice and the raw image all refer to one texture object, so they share
    // a single upload.
    EXPECT_EQ(h.renderer->cachedTextures(), 1u);
    whole.getComponent<ui::Image>()->setSprite(nullptr);
    slice.getComponent<ui::Image>()->setSprite(nullptr);
    raw.getComponent<ui::RawImage>()->setTexture(nullptr);
    // With the components cleared, this lets go of the test's own hold on the texture. The cache
    // is checked after another shoot, when the entry must be gone.
    texture.reset();
    h.shoot();
    EXPECT_EQ(h.renderer->cachedTextures(), 0u);
}

// A closed screen's textures go at once, not after a while; one shown again is uploaded again.
TEST(SceneRenderer, ReleasingDropsTheTexturesTheLastPictureDidNotShow) {
    RenderHarness h(64, 32);
    auto& left = RenderHarness::box(h.canvas, "left", {0, 0, 32, 32}, ui::Color::white());
    left.getComponent<ui::Image>()->setSprite(ImageTexture::sprite(fourColours()));
    auto& right = RenderHarness::box(h.canvas, "right", {32, 0, 32, 32}, ui::Color::white());
    // A second texture object with the same name and pixels. It gets an entry of its own, which
    // shows that the cache goes by object and not by content.
    right.getComponent<ui::Image>()->setSprite(ImageTexture::sprite(fourColours()));
    h.shoot();
    EXPECT_EQ(h.renderer->cachedTextures(), 2u);
    right.setActive(false);
    h.shoot();
    EXPECT_EQ(h.renderer->cachedTextures(), 2u) << "a hidden picture's texture is kept a while";
    // Goes by the most recent shoot, in which the right box was inactive. Called before that
    // shoot, it would have found both textures in use.
    h.renderer->releaseUndrawn();
    EXPECT_EQ(h.renderer->cachedTextures(), 1u);
    right.setActive(true);
    expectPixels(h.shoot(), {{35, 3, kRed, "shown again"}, {3, 3, kRed, "kept"}});
    EXPECT_EQ(h.renderer->cachedTextures(), 2u);
}

TEST(SceneRenderer, FrameTexturesAreUploadedAgainWhenTheirPixelsChange) {
    RenderHarness h(16, 16);
    auto texture = std::make_shared<FrameTexture>("video");
    // Puts new pixels into the same FrameTexture, so the renderer cannot recognise a new frame by
    // a changed pointer.
    const auto fill = [&](int side, Rgba colour) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < side * side; ++i) {
            for (int channel : colour) {
                pixels.push_back(static_cast<std::uint8_t>(channel));
            }
        }
        texture->assign(side, side, pixels);
    };
    fill(2, kRed);
    auto& raw = RenderHarness::box(h.canvas, "video", {0, 0, 16, 16}, std::nullopt);
    raw.addComponent<ui::RawImage>().setTexture(texture);
    expectPixels(h.shoot(), {{8, 8, kRed, "first frame"}});
    expectPixels(h.shoot(), {{8, 8, kRed, "same frame again"}});
    // Changes the size as well as the colour, so the earlier 2x2 upload cannot simply be kept. The
    // count of 1 below shows that the new upload took its place.
    fill(4, kBlue);
    expectPixels(h.shoot(), {{8, 8, kBlue, "resized next frame"}});
    EXPECT_EQ(h.renderer->cachedTextures(), 1u);
}

TEST(SceneRenderer, TextsWithARealFont) {
    struct Row {
        ui::TextAlignment alignment;
        int litFrom, litTo;  // columns that hold ink
        int darkFrom, darkTo;
    };
    // Columns between the lit and dark ranges, such as 60 to 89 in the first row, stay unchecked
    // because the word's exact width depends on the font.
    const Row rows[] = {
        {ui::TextAlignment::UpperLeft, 0, 60, 90, 128},
        {ui::TextAlignment::MiddleRight, 68, 128, 0, 40},
    };
    for (const auto& row : rows) {
        RenderHarness h(128, 32);
        auto& label = RenderHarness::box(h.canvas, "label", {0, 0, 128, 32}, std::nullopt);
        auto& text = label.addComponent<ui::Text>();
        text.setText("<b>Hello</b>");
        text.setFontSize(18);
        text.setAlignment(row.alignment);
        const Pixels pixels = h.shoot();
        EXPECT_GT(RenderHarness::brightPixels(pixels, row.litFrom, 0, row.litTo, 32), 30);
        EXPECT_EQ(RenderHarness::brightPixels(pixels, row.darkFrom, 0, row.darkTo, 32), 0);
    }
}

TEST(TtfTextMeasurer, MeasuresAndWrapsWithTheFont) {
    auto fonts = FontLibrary::create();
    ASSERT_NE(fonts, nullptr);
    ASSERT_TRUE(fonts->addDefaultFonts());
    TtfTextMeasurer measurer(*fonts);
    ui::TextStyle style;
    style.size = 20;
    const ui::Vec2 one = measurer.measure("coins", style, ui::kNoWrap);
    const ui::Vec2 two = measurer.measure("coins coins", style, ui::kNoWrap);
    EXPECT_GT(one.x, 0);
    EXPECT_GT(two.x, one.x * 1.8f);
    EXPECT_FLOAT_EQ(two.y, one.y);
    // One unit more than a single word holds one but not two, so the text breaks at the space into
    // two lines. The width check below also shows that this space does not push a line over the
    // limit.
    const ui::Vec2 wrapped = measurer.measure("coins coins", style, one.x + 1);
    EXPECT_FLOAT_EQ(wrapped.y, one.y * 2);
    EXPECT_LE(wrapped.x, one.x + 1);
}

// One slot with a 1x1 white sprite stretched to 8x8 on the root bone.
constexpr const char* kDotSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "dot", "bone": "root", "attachment": "dot"}],
  "skins": {"default": {"dot": {"dot": {"width": 8, "height": 8}}}},
  "animations": {"slide": {"bones": {"root": {"translate": [
      {"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 8, "y": 0}]}}}}
})";

struct DotSprites : ui::SpriteSource {
    // Made once and shared by all lookups of "dot", so repeated requests lead to the same texture
    // object.
    std::shared_ptr<const ImageTexture> texture = [] {
        image::Image img;
        img.width = img.height = 1;
        img.pixels = {255, 255, 255, 255};
        return std::make_shared<ImageTexture>("dot", std::move(img));
    }();
    ui::SpritePtr sprite(std::string_view name) const override {
        return name == "dot" ? ImageTexture::sprite(texture) : nullptr;
    }
};

TEST(SceneRenderer, SkeletonsAndParticles) {
    RenderHarness h(32, 32);
    DotSprites sprites;
    h.renderer->setSpriteSource(&sprites);
    // With no size of its own, the holder just fixes the root bone at (8, 16). The 8x8 dot is
    // centred there and covers columns 4 to 11, which leaves (16, 16) black.
    auto& holder = RenderHarness::box(h.canvas, "gift", {8, 16, 0, 0}, std::nullopt);
    auto& graphic = holder.addComponent<anim::SkeletonGraphic>();
    graphic.setSkeletonData(anim::SkeletonData::parse(kDotSkeleton));
    graphic.initialize(true);
    // A step of zero draws the skeleton as initialised, before an animation has been set or time
    // has passed.
    const Pixels still = h.shoot(0);
    EXPECT_GT(still.rgba.size(), 0u);
    expectPixels(still, {{8, 16, kWhite, "dot at the bone"}, {16, 16, kBlack, "right of it"}});
    graphic.setAnimation(0, "slide", false);
    // One second reaches the second key of "slide" at x = 8. The dot then covers columns 12 to 19,
    // so the two probes swap colours.
    expectPixels(h.shoot(1.0), {{8, 16, kBlack, "moved away"}, {16, 16, kWhite, "moved to"}});

    auto& spark = RenderHarness::box(h.canvas, "spark", {24, 4, 0, 0}, std::nullopt);
    anim::ParticleConfig config;
    // With no steady rate, the burst entry is the one source of particles. Equal start and end
    // values keep size and colour independent of the particle's age when it is probed.
    config.rate = 0;
    config.bursts = {{0, 1}};
    config.startSize = config.endSize = 4;
    config.startColor = config.endColor = {1, 0, 0, 1};
    spark.addComponent<anim::ParticleEffect>(config);
    // The spark sits 4 above the bottom of a 32-high canvas, which is probe row 32 - 4 = 28.
    expectPixels(h.shoot(0.1), {{24, 28, kRed, "particle"}});
}

TEST(Screenshot, SavesWhatTheSurfaceShows) {
    RenderHarness h(16, 8);
    RenderHarness::box(h.canvas, "half", {0, 0, 8, 8}, ui::Color::green());
    const Pixels pixels = h.shoot();
    const std::string path = ::testing::TempDir() + "render_screenshot.png";
    ASSERT_TRUE(saveScreenshot(*h.surface, path));
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first iterator matter: without them the line would declare
    // a function instead of a vector.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    const auto decoded = image::decodePng(bytes);
    ASSERT_TRUE(decoded.has_value());
    // PNG loses nothing, so the decoded file must equal the pixels read earlier exactly, with no
    // tolerance.
    EXPECT_EQ(*decoded, toImage(pixels));
    std::filesystem::remove(path);
    // A path that cannot be opened has to be reported through the return value.
    EXPECT_FALSE(saveScreenshot(*h.surface, "/no/such/folder/shot.png"));
}

TEST(ImageTexture, DecodesPicturesAndRefusesOthers) {
    // The temporary texture lives until the end of the full statement, long enough for its pixels
    // to be encoded.
    const auto png = image::encodePng(*fourColours()->pixels());
    auto texture = decodeTexture("quad", png);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(*texture->pixels(), *fourColours()->pixels());
    const std::uint8_t junk[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(decodeTexture("huge", junk), nullptr);
    // Empty input must give null too, not a texture without pixels.
    EXPECT_EQ(decodeTexture("empty", {}), nullptr);
}

}  // namespace
}  // namespace quorva::render
