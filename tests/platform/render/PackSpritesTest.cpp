/*
 * Looks sprites up by name in asset packs built in memory, and checks which sheet answers, at what
 * scale, and how long its picture and texture live. Packs are written, loaded and handed to
 * PackSprites through a function; setScale then steers the lookups that follow. Sprites share
 * their sheet's texture and keep it alive, while a byte budget may hold sheets a little longer.
 * Decoding is counted by the pack, which shows that pixels are produced for an upload or a reader
 * and not for a lookup.
 */
#include "platform/render/PackSprites.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/assets/PackFormat.h"
#include "platform/image/Image.h"
#include "platform/render/ImageTexture.h"
#include "tests/platform/render/RenderHarness.h"

namespace quorva::render {
namespace {

assets::Bytes png(int w, int h) {
    // Every byte is 90, as these tests depend on the picture's size and not on what it shows.
    image::Image img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 90)};
    return image::encodePng(img);
}

std::shared_ptr<assets::AssetPack> load(const assets::PackWriter& w) {
    std::string why;
    auto pack = assets::AssetPack::load(w.finish(), &why);
    // A failed load is reported with its reason, but the test goes on, so the result may be null.
    EXPECT_TRUE(pack) << why;
    return pack;
}

// Two packs: sheets of the same slices at scales 1 and 2 (at 2, "b" reaches
// outside its picture), and a "logo" whose picture does not decode in the
// first pack.
PackSprites samplePacks() {
    assets::PackWriter first;
    first.add("sheet", assets::AssetKind::Sprite, png(20, 10), "png",
              {{"a", {0, 0, 10, 10}, {}, {}}, {"b", {10, 0, 10, 10}, {}, {}}});
    // This picture is 40 wide and "b" runs from 30 to 50, ten pixels past the edge. The last
    // argument is the sheet's scale.
    first.add("sheet@2x", assets::AssetKind::Sprite, png(40, 20), "png",
              {{"a", {0, 0, 20, 20}, {}, {}}, {"b", {30, 0, 20, 20}, {}, {}}}, 2);
    first.add("logo", assets::AssetKind::Sprite, assets::Bytes{1, 2, 3}, "png");
    assets::PackWriter second;
    second.add("logo", assets::AssetKind::Sprite, png(4, 3), "png");
    std::vector<std::shared_ptr<assets::AssetPack>> packs{load(first), load(second)};
    // The lambda holds its own copy of the list, so the packs outlive this function. Their order
    // in the list is the order of preference.
    return PackSprites([packs] { return packs; });
}

TEST(PackSprites, ANameComesFromTheFirstPictureThatHasItAtTheChosenScaleElseAtAny) {
    auto sprites = samplePacks();
    sprites.setScale(2);
    const struct {
        const char* name;
        float pixelsPerUnit;
        float width;
    } rows[] = {
        {"a", 2, 20},      // the sheet made at the chosen scale
        {"b", 1, 10},      // its slice lies outside that picture: the other sheet's
        {"logo", 1, 4},    // the first pack's picture does not decode: the next pack's
        {"sheet", 1, 20},  // a whole picture by its own name
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto sprite = sprites.sprite(row.name);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->pixelsPerUnit, row.pixelsPerUnit);
        EXPECT_EQ(sprite->rect.width, row.width);
    }
    sprites.setScale(1);
    // The new scale applies to lookups after setScale, on the same object: "a" now comes from the
    // smaller sheet.
    EXPECT_EQ(sprites.sprite("a")->pixelsPerUnit, 1);
    const auto missing = sprites.sprite("nowhere");
    // An unknown name still gives a sprite, so callers get something to draw instead of null.
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->rect.width, 2) << "the checked fallback";
}

// A sheet made at both scales, one of its sprites rasterised larger than its sheet's scale.
std::shared_ptr<assets::AssetPack> sheets() {
    assets::PackWriter w;
    // The last number of "ui/coin" is its own pixels per unit, which takes the place of the
    // sheet's scale: 24 / 3 and 48 / 6 are both 8 units. "ui/gem" has none and uses the sheet's: 8
    // / 1 and 16 / 2.
    w.add("sheets/ui@1x", assets::AssetKind::Sprite, png(40, 40), "png",
          {{"ui/gem", {0, 0, 8, 8}, {}, {}}, {"ui/coin", {8, 0, 24, 24}, {}, {}, 3}}, 1);
    w.add("sheets/ui@2x", assets::AssetKind::Sprite, png(80, 80), "png",
          {{"ui/gem", {0, 0, 16, 16}, {}, {}}, {"ui/coin", {16, 0, 48, 48}, {}, {}, 6}}, 2);
    return load(w);
}

TEST(PackSprites, TheSheetOfTheChosenScaleGivesTheSpriteItsOwnPixelsPerUnit) {
    const auto pack = sheets();
    ASSERT_TRUE(pack);
    PackSprites sprites([pack] { return std::vector<std::shared_ptr<assets::AssetPack>>{pack}; });
    const struct {
        int scale;
        const char* name;
        float side;  // picture pixels
        float pixelsPerUnit;
    } rows[] = {
        {1, "ui/gem", 8, 1},
        {1, "ui/coin", 24, 3},
        {2, "ui/gem", 16, 2},
        {2, "ui/coin", 48, 6},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(row.scale));
        sprites.setScale(row.scale);
        const ui::SpritePtr s = sprites.sprite(row.name);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->rect.width, row.side);
        // Tells the sheets apart by width, 40 or 80, so a sprite of the right size from the wrong
        // sheet would not pass.
        EXPECT_EQ(s->texture->width(), 40 * row.scale) << "the sheet of that scale";
        EXPECT_FLOAT_EQ(s->pixelsPerUnit, row.pixelsPerUnit);
        EXPECT_FLOAT_EQ(s->size().x, row.side / row.pixelsPerUnit) << "the same size on screen";
    }
    const ui::SpritePtr missing = sprites.sprite("ui/none");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->texture->name(), "missing") << "a visible checked fallback";
}

// 1280x720 takes the 1x sheets, a 1920x1080 window the 2x ones; a pack without the chosen
// scale gives its other sheet.
TEST(PackSprites, TheWindowsScaleChoosesTheSheetAndAMissingSheetFallsBack) {
    EXPECT_EQ(PackSprites::scaleFor(1.0F), 1);
    // 1080 / 720 = 1.5 takes the larger sheet, which is then shrunk rather than the smaller one
    // enlarged.
    EXPECT_EQ(PackSprites::scaleFor(1.5F), 2);
    EXPECT_EQ(PackSprites::scaleFor(2.0F), 2);
    assets::PackWriter w;
    w.add("sheets/ui@1x", assets::AssetKind::Sprite, png(8, 8), "png",
          {{"ui/gem", {0, 0, 8, 8}, {}, {}}}, 1);
    const auto pack = load(w);
    ASSERT_TRUE(pack);
    PackSprites sprites([pack] { return std::vector<std::shared_ptr<assets::AssetPack>>{pack}; });
    sprites.setScale(2);
    const ui::SpritePtr s = sprites.sprite("ui/gem");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rect.width, 8);
    // The fallback keeps its own scale, so the gem is still 8 units wide; using the chosen scale
    // of 2 would halve it.
    EXPECT_FLOAT_EQ(s->pixelsPerUnit, 1);
}

// The buttons sheet made at both scales, and a sheet of icons.
std::shared_ptr<assets::AssetPack> pack() {
    assets::PackWriter w;
    w.add("buttons", assets::AssetKind::Sprite, png(20, 10), "png",
          {{"ok", {0, 0, 10, 10}, {}, {}}, {"cancel", {10, 0, 10, 10}, {}, {}}}, 1);
    w.add("buttons@2", assets::AssetKind::Sprite, png(40, 20), "png",
          {{"ok", {0, 0, 20, 20}, {}, {}}, {"cancel", {20, 0, 20, 20}, {}, {}}}, 2);
    w.add("icons", assets::AssetKind::Sprite, png(8, 8), "png", {{"star", {0, 0, 8, 8}, {}, {}}});
    return load(w);
}

TEST(PackSprites, SheetsAreDecodedWhenUsedAtTheChosenScaleAndGoWhenNothingUsesThem) {
    // The pack is made once, when the lambda is created, so each call hands out the same one.
    const auto packs = [p = pack()] { return std::vector<std::shared_ptr<assets::AssetPack>>{p}; };
    struct Row {
        const char* what;
        int scale;
        std::size_t keptBytes;
        float okWidth;          // the sprite's width in UI units at that scale
        std::size_t leftAfter;  // sheets alive once no sprite is held
    };
    const Row rows[] = {
        {"nothing kept past its use", 1, 0, 10, 0},
        {"the double-size sheet", 2, 0, 10, 0},
        {"the last sheets kept within the budget", 1, 1u << 20, 10, 2},
    };
    for (const Row& row : rows) {
        // A new PackSprites for each row, so no sheet is alive from the row before.
        PackSprites sprites(packs, row.keptBytes);
        sprites.setScale(row.scale);
        EXPECT_EQ(sprites.livePictures(), 0u) << row.what << ": nothing decoded to index";
        auto ok = sprites.sprite("ok");
        auto cancel = sprites.sprite("cancel");
        ASSERT_TRUE(ok && cancel) << row.what;
        EXPECT_EQ(ok->texture, cancel->texture) << row.what << ": one texture for the sheet";
        // The width in units stays 10 at either scale: 10 / 1 or 20 / 2.
        EXPECT_FLOAT_EQ(ok->size().x, row.okWidth) << row.what;
        EXPECT_EQ(ok->texture->width(), 20 * row.scale) << row.what;
        EXPECT_EQ(sprites.livePictures(), 1u) << row.what << ": only the sheet asked for";
        auto star = sprites.sprite("star");
        EXPECT_EQ(sprites.livePictures(), 2u) << row.what;
        EXPECT_EQ(sprites.sprite("ok"), ok) << row.what << ": the same sprite while held";
        // "ok" and "cancel" share one sheet, so both must be let go before it can be dropped.
        ok.reset();
        cancel.reset();
        star.reset();
        EXPECT_EQ(sprites.livePictures(), row.leftAfter) << row.what;
        const auto held = sprites.sprite("ok");
        ASSERT_TRUE(held) << row.what << ": decoded again when asked again";
        // In the last row the icons sheet was still alive through the budget and goes here; the
        // buttons sheet stays because held uses it.
        sprites.releaseKept();
        EXPECT_EQ(sprites.livePictures(), 1u) << row.what << ": only the sheet still in use kept";
    }
}

// A sheet's pixels are decoded only to upload its texture: not to make its sprites, not kept
// beside the texture, and decoded again, to the same picture, when a dropped texture is needed.
TEST(PackSprites, ASheetIsDecodedOnlyWhenItsTextureIsUploaded) {
    using testing::RenderHarness;
    image::Image sheet{4, 2, {}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The left half is red and the right half blue, matching the two slices below.
            const bool red = x < 2;
            sheet.pixels.insert(sheet.pixels.end(),
                                {std::uint8_t(red ? 255 : 0), 0, std::uint8_t(red ? 0 : 255), 255});
        }
    }
    assets::PackWriter w;
    w.add("sheet", assets::AssetKind::Sprite, image::encodePng(sheet), "png",
          {{"red", {0, 0, 2, 2}, {}, {}}, {"blue", {2, 0, 2, 2}, {}, {}}});
    const auto pack = load(w);
    ASSERT_TRUE(pack);
    // A budget of 0, so nothing but the sprites held by the images keeps the sheet alive.
    PackSprites sprites([pack] { return std::vector<std::shared_ptr<assets::AssetPack>>{pack}; },
                        0);
    RenderHarness h(32, 16);
    auto& red = RenderHarness::box(h.canvas, "red", {0, 0, 16, 16}, ui::Color::white());
    auto& blue = RenderHarness::box(h.canvas, "blue", {16, 0, 16, 16}, ui::Color::white());
    red.getComponent<ui::Image>()->setSprite(sprites.sprite("red"));
    blue.getComponent<ui::Image>()->setSprite(sprites.sprite("blue"));
    EXPECT_EQ(sprites.livePictures(), 1u);
    EXPECT_EQ(pack->decodes(), 0u) << "making sprites decodes nothing";

    const Pixels first = h.shoot();
    // Both probes lie well away from x = 16, where the two boxes meet.
    EXPECT_TRUE(RenderHarness::near(RenderHarness::at(first, 4, 8), {255, 0, 0, 255}));
    EXPECT_TRUE(RenderHarness::near(RenderHarness::at(first, 27, 8), {0, 0, 255, 255}));
    EXPECT_EQ(pack->decodes(), 1u) << "one decode for the sheet's upload";
    h.shoot();
    EXPECT_EQ(pack->decodes(), 1u) << "an uploaded sheet is not decoded again";

    red.setActive(false);
    blue.setActive(false);
    // A frame without the two boxes has to be drawn first, so that their texture counts as undrawn
    // when releaseUndrawn runs. The images still hold their sprites, so the sheet itself lives on.
    h.shoot();
    h.renderer->releaseUndrawn();
    EXPECT_EQ(h.renderer->cachedTextures(), 0u);
    red.setActive(true);
    blue.setActive(true);
    const Pixels again = h.shoot();
    EXPECT_EQ(pack->decodes(), 2u) << "decoded again for the new upload";
    EXPECT_EQ(again.rgba, first.rgba) << "the same picture";

    // A reader on the CPU gets the sheet's pixels decoded for it; nothing held them before.
    const auto* texture =
        dynamic_cast<const ImageTexture*>(red.getComponent<ui::Image>()->sprite()->texture.get());
    ASSERT_NE(texture, nullptr);
    const auto pixels = texture->pixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(*pixels, sheet);
    // Two uploads and this read make three.
    EXPECT_EQ(pack->decodes(), 3u) << "the upload's pixels were not kept";
}

}  // namespace
}  // namespace quorva::render
