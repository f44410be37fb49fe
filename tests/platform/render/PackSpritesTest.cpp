#include "platform/render/PackSprites.h"

#include <gtest/gtest.h>

#include "platform/assets/PackFormat.h"
#include "platform/image/Image.h"

namespace quorva::render {
namespace {

assets::Bytes png(int w, int h) {
    image::Image img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 90)};
    return image::encodePng(img);
}

std::shared_ptr<assets::AssetPack> load(const assets::PackWriter& w) {
    std::string why;
    auto pack = assets::AssetPack::load(w.finish(), &why);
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
    first.add("sheet@2x", assets::AssetKind::Sprite, png(40, 20), "png",
              {{"a", {0, 0, 20, 20}, {}, {}}, {"b", {30, 0, 20, 20}, {}, {}}}, 2);
    first.add("logo", assets::AssetKind::Sprite, assets::Bytes{1, 2, 3}, "png");
    assets::PackWriter second;
    second.add("logo", assets::AssetKind::Sprite, png(4, 3), "png");
    std::vector<std::shared_ptr<assets::AssetPack>> packs{load(first), load(second)};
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
    EXPECT_EQ(sprites.sprite("a")->pixelsPerUnit, 1);
    const auto missing = sprites.sprite("nowhere");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->rect.width, 2) << "the checked fallback";
}

}  // namespace
}  // namespace quorva::render
