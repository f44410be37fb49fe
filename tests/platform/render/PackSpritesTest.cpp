#include <gtest/gtest.h>

#include "platform/assets/AssetPack.h"
#include "platform/render/PackSprites.h"

namespace quorva::render {
namespace {

assets::Bytes png(int side) {
    image::Image img{side, side,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(side * side * 4), 200)};
    return image::encodePng(img);
}

// A sheet made at both scales, one of its sprites rasterised larger than its sheet's scale.
std::shared_ptr<assets::AssetPack> sheets() {
    assets::PackWriter w;
    w.add("sheets/ui@1x", assets::AssetKind::Sprite, png(40), "png",
          {{"ui/gem", {0, 0, 8, 8}, {}, {}}, {"ui/coin", {8, 0, 24, 24}, {}, {}, 3}}, 1);
    w.add("sheets/ui@2x", assets::AssetKind::Sprite, png(80), "png",
          {{"ui/gem", {0, 0, 16, 16}, {}, {}}, {"ui/coin", {16, 0, 48, 48}, {}, {}, 6}}, 2);
    std::string why;
    return assets::AssetPack::load(w.finish(), &why);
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
    EXPECT_EQ(PackSprites::scaleFor(1.5F), 2);
    EXPECT_EQ(PackSprites::scaleFor(2.0F), 2);
    assets::PackWriter w;
    w.add("sheets/ui@1x", assets::AssetKind::Sprite, png(8), "png",
          {{"ui/gem", {0, 0, 8, 8}, {}, {}}}, 1);
    std::string why;
    const auto pack = assets::AssetPack::load(w.finish(), &why);
    ASSERT_TRUE(pack) << why;
    PackSprites sprites([pack] { return std::vector<std::shared_ptr<assets::AssetPack>>{pack}; });
    sprites.setScale(2);
    const ui::SpritePtr s = sprites.sprite("ui/gem");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rect.width, 8);
    EXPECT_FLOAT_EQ(s->pixelsPerUnit, 1);
}

}  // namespace
}  // namespace quorva::render
