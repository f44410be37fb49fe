/*
 * Exercises a registry of asset packs that is searched by asset name across its packs in the order
 * they were added. The fixture registers two in-memory packs, a and then b, that share the name
 * "icon" at different sizes, so the width of a result tells which pack served it. A log sink
 * records what the model writes, since some outcomes show only there. The tests then cover lookup,
 * wrong kinds, repeated keys, unloading, removal and clearing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/assets/AssetBundleModel.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

using assets::AssetKind;
using assets::Bytes;

Bytes png(int w, int h) {
    return image::encodePng(
        {w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 1)});
}

// Packs are written and loaded back in memory; the URL is only a label. Version 7 is kept apart
// from the URL, while the registration keys used below are the URL with the version appended, such
// as ".../a" and 7 giving ".../a7".
AssetBundleItemPtr item(const std::string& name, assets::PackWriter& w) {
    auto i = std::make_shared<AssetBundleItem>(name, "https://cdn/Android/" + name, 7);
    std::string why;
    i->AssetBundle = assets::AssetPack::load(w.finish(), &why);
    return i;
}

class AssetBundleModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sink captures the fixture, so TearDown must replace it before the fixture is
        // destroyed. Errors are stored in both lists.
        log::setSink([this](log::Level level, std::string_view line) {
            if (level == log::Level::Error) {
                errors.emplace_back(line);
            }
            lines.emplace_back(line);
        });
        assets::PackWriter a;
        a.add("icon", AssetKind::Sprite, png(2, 2));
        a.add("Login", AssetKind::Template, Bytes{'{', '}'});
        a.add("click", AssetKind::Audio, Bytes{1}, "ogg");
        a.add("about", AssetKind::Text,
              Bytes{'{', '"', 'n', 'a', 'm', 'e', '"', ':', '"', 'x', '"', '}'});
        assets::PackWriter b;
        b.add("icon", AssetKind::Sprite, png(4, 4));
        b.add("dealer", AssetKind::Skeleton, Bytes{2}, "json");
        // One 4x4 sheet carries two 2x2 slices side by side, each found by its own name rather
        // than the sheet's.
        b.add("sheets/game@1x", AssetKind::Sprite, png(4, 4), {},
              {{"game/dice", {0, 0, 2, 2}, {}, {}}, {"game/chat", {2, 0, 2, 2}, {}, {}}});
        // The order of these two calls matters: a comes first, so its 2x2 icon hides the 4x4 one
        // in b.
        model.ADD("https://cdn/Android/a7", item("a", a));
        model.ADD("https://cdn/Android/b7", item("b", b));
    }
    void TearDown() override { log::setSink({}); }

    std::vector<std::string> lines;
    std::vector<std::string> errors;
    AssetBundleModel model;
};

TEST_F(AssetBundleModelTest, FirstRegisteredPackServesAName) {
    EXPECT_EQ(model.loadImage("icon")->texture->width, 2);
    // The count is 1 although both packs hold an "icon", because results are not gathered across
    // packs.
    EXPECT_EQ(model.loadAllImages("icon")->size(), 1u);
    EXPECT_EQ(model.loadSkelData("dealer")->format, "json");
    EXPECT_EQ(model.loadSound("click")->format, "ogg");
    EXPECT_EQ(model.loadPrefab("Login"), "{}");
    EXPECT_EQ(model.AssetBundleItemByName("b")->Url, "https://cdn/Android/b");
    EXPECT_EQ(model.AssetBundleItemByName("b")->Version, 7u);
    EXPECT_TRUE(model.ContainsKey("https://cdn/Android/a7"));
    EXPECT_FALSE(model.ContainsKey("https://cdn/Android/a"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(AssetBundleModelTest, ASpriteSheetSliceIsServedByItsName) {
    const auto chat = model.loadImage("game/chat");
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->rect.x, 2);
    // The slice keeps the whole sheet as its texture, hence width 4, and its rect selects the part
    // to draw.
    EXPECT_EQ(chat->texture->width, 4);
    EXPECT_EQ(model.loadImage("game/none"), nullptr);
}

TEST_F(AssetBundleModelTest, WrongKindOrNoPackGivesNone) {
    EXPECT_EQ(model.loadPrefab("nowhere"), std::nullopt);
    // A name that no pack holds is not logged as an error, whereas a name found under another kind
    // is, as the next lookup shows.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(model.loadPrefab("icon"), std::nullopt);
    EXPECT_EQ(
        errors,
        (std::vector<std::string>{"AssetBundleModel   ....Prefab not Found in assetBundle "}));
    EXPECT_EQ(model.loadImage("Login"), nullptr);
    EXPECT_EQ(model.loadAllImages("click"), std::nullopt);
    EXPECT_EQ(model.loadSound("dealer"), std::nullopt);
    EXPECT_EQ(model.loadSkelData("click"), std::nullopt);
    // The returned string is empty even though the asset exists; the value of its "name" field, x,
    // appears only in the log.
    EXPECT_EQ(model.loadText("about"), "");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "         tring to load :: x"), lines.end());
}

TEST_F(AssetBundleModelTest, AddOfARegisteredKeyKeepsTheFirst) {
    auto first = model.AssetBundleItem("https://cdn/Android/a7");
    auto other = std::make_shared<AssetBundleItem>();
    model.ADD("https://cdn/Android/a7", other);
    EXPECT_EQ(model.AssetBundleItem("https://cdn/Android/a7"), first);
}

TEST_F(AssetBundleModelTest, UnloadedPackIsPassedOverAndRemoveKeepsOthers) {
    // Unloading leaves the item registered, so the search must step over it and go on to b, whose
    // icon is 4 wide.
    model.AssetBundleItem("https://cdn/Android/a7")->AssetBundle->unload();
    EXPECT_EQ(model.loadImage("icon")->texture->width, 4);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "AssetBundleModel Asset bundle a is null"),
              lines.end());
    model.REMOVE("https://cdn/Android/b7");
    EXPECT_FALSE(model.ContainsKey("https://cdn/Android/b7"));
    // Pack a still has its key but is unloaded, so with b gone nothing can serve the icon.
    EXPECT_EQ(model.loadImage("icon"), nullptr);
}

TEST_F(AssetBundleModelTest, ClearUnloadsButMadeObjectsSurvive) {
    auto shown = model.loadImage("icon");
    // Holding the pack here keeps it alive past CLEAR, which lets the test see that it was
    // unloaded and not just released.
    auto pack = model.AssetBundleItem("https://cdn/Android/a7")->AssetBundle;
    model.CLEAR();
    EXPECT_FALSE(model.ContainsKey("https://cdn/Android/a7"));
    EXPECT_FALSE(model.ContainsKey("https://cdn/Android/b7"));
    EXPECT_EQ(model.loadImage("icon"), nullptr);
    EXPECT_EQ(model.loadPrefab("Login"), std::nullopt);
    EXPECT_FALSE(pack->loaded());
    ASSERT_TRUE(shown);
    // The sprite still owns its pixels after the unload: 2 x 2 pixels of 4 bytes make 16.
    EXPECT_EQ(shown->texture->pixels.size(), 16u);
}

}  // namespace
}  // namespace quorva::common
