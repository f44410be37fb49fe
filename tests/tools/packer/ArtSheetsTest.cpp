/*
 * Writes small SVG files and JSON side files into a temporary art folder, runs them through the
 * sheet builder and the pack writer, then loads the finished pack and looks at its sprites. Going
 * through the loaded pack means that names, rectangles, borders and pixels are checked as the game
 * would read them, not as the builder holds them. The tests for bad art stop at the builder and
 * read its error text. The last test packs the game's real card art in place of written files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetPack.h"
#include "tests/support/Poll.h"
#include "tools/packer/ArtSheets.h"

namespace quorva::packer {
namespace {

namespace fs = std::filesystem;

// The folders are made first because an output stream does not create them. The stream is a
// temporary, so the file is flushed and closed at the end of the statement and can be read at
// once.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The rectangle fills the whole picture, so the middle pixel has the fill colour at whatever scale
// the picture is drawn.
std::string box(int w, int h, const char* fill = "#FF0000") {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "'><rect width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' fill='" + fill + "'/></svg>";
}

// Failures are recorded with EXPECT, since ASSERT cannot be used in a function that returns a
// value. A null result means the reason is already reported, and the caller must assert on it
// before using the pack.
std::shared_ptr<assets::AssetPack> packArt(const fs::path& art) {
    testing::TempDir folder;
    std::string why;
    auto sheets = buildSheets(art, &why);
    EXPECT_TRUE(sheets) << why;
    if (!sheets) {
        return nullptr;
    }
    // Nothing is written to the folder, so what the tests find in the pack comes from the sheets.
    // They are moved in and must not be read afterwards.
    auto bytes = assets::packFolder(folder.path(), std::move(*sheets), &why);
    EXPECT_TRUE(bytes) << why;
    return bytes ? assets::AssetPack::load(std::move(*bytes), &why) : nullptr;
}

std::shared_ptr<const assets::Sprite> find(const assets::AssetPack& pack, const std::string& sheet,
                                           const std::string& name) {
    // The comparison takes the full sprite name, with the art folder in it: "ui/icons/coin", not
    // "coin". A sprite that is on another sheet gives null.
    for (auto& s : pack.sprites(sheet)) {
        if (s->name == name) {
            return s;
        }
    }
    return nullptr;
}

// The colour of the middle pixel of a sprite.
std::array<int, 4> middle(const assets::Sprite& s) {
    const auto& img = *s.texture;
    // Pitch is the bytes in one row and a pixel takes four bytes. A 40 x 20 sprite at (2, 2) has
    // its middle at column 22 of row 12, so the offset is 12 * pitch + 88.
    const std::size_t at = img.pitch() * static_cast<std::size_t>(s.rect.y + s.rect.height / 2) +
                           static_cast<std::size_t>(s.rect.x + s.rect.width / 2) * 4;
    // The order is red, green, blue, alpha. The bytes widen to int, so a failed comparison prints
    // numbers and not characters.
    return {img.pixels[at], img.pixels[at + 1], img.pixels[at + 2], img.pixels[at + 3]};
}

TEST(ArtSheets, SvgBecomesASpriteAtBothScalesWithItsBorders) {
    testing::TempDir art;
    write(art.path() / "ui" / "button.svg", box(40, 20));
    write(art.path() / "ui" / "icons" / "coin.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>"
          "<circle cx='8' cy='8' r='8' fill='#00FF00'/></svg>");
    // Keys here are relative to the folder of the JSON file: "icons/coin" describes the sprite
    // that the pack calls "ui/icons/coin".
    write(art.path() / "ui" / "sprites.json",
          R"({"button": {"border": [4, 5, 6, 7]}, "icons/coin": {"pivot": [0.5, 0]}})");
    const auto pack = packArt(art.path());
    ASSERT_TRUE(pack);

    const auto one = find(*pack, "sheets/ui@1x", "ui/button");
    const auto two = find(*pack, "sheets/ui@2x", "ui/button");
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->scale, 1);
    EXPECT_EQ(two->scale, 2);
    EXPECT_EQ(one->rect.width, 40);
    EXPECT_EQ(one->rect.height, 20);
    EXPECT_EQ(two->rect.width, 80);
    EXPECT_EQ(two->rect.height, 40);
    EXPECT_EQ(one->border, (assets::Border{4, 5, 6, 7}));
    // Borders are measured in picture pixels, so they double with the picture: 4, 5, 6, 7 become
    // 8, 10, 12, 14.
    EXPECT_EQ(two->border, (assets::Border{8, 10, 12, 14}));
    EXPECT_EQ(middle(*two), (std::array<int, 4>{255, 0, 0, 255}));

    const auto coin = find(*pack, "sheets/ui@2x", "ui/icons/coin");
    ASSERT_TRUE(coin);
    // The coin's SVG has no width or height, so its size comes from the viewBox: 16 units, 32
    // pixels at 2x.
    EXPECT_EQ(coin->rect.width, 32);
    // The pivot is a fraction of the picture and stays the same at both scales.
    EXPECT_EQ(coin->pivot, (assets::Pivot{0.5F, 0}));
    EXPECT_EQ(middle(*coin), (std::array<int, 4>{0, 255, 0, 255}));
}

// A sprite drawn larger than its SVG is rasterised at that size, its reference size kept: the
// picture holds a pixel per screen pixel at 1x and two at 2x; the borders grow alike.
TEST(ArtSheets, ASpriteDrawnLargerIsRasterisedAtItsDrawnSize) {
    testing::TempDir art;
    write(art.path() / "ui" / "gem.svg", box(20, 10));
    write(art.path() / "ui" / "plate.svg", box(40, 20));
    write(art.path() / "ui" / "plain.svg", box(30, 30));
    write(art.path() / "ui" / "sprites.json", R"({"plate": {"border": [4, 4, 4, 4]}})");
    // Drawn 3x wide and 2.5x high: the larger wins. The plate 1.5x. The plain one never larger.
    write(art.path() / "sizes.json", R"({"ui/gem": [60, 25], "ui/plate": [60, 30]})");
    // For the gem, 60 / 20 = 3 and 25 / 10 = 2.5, so 3 applies to both sides and the result is 60
    // x 30, higher than the 25 asked for but not distorted. For the plate both sides give 1.5,
    // which turns its border of 4 into 6 at 1x and 12 at 2x.
    const auto pack = packArt(art.path());
    ASSERT_TRUE(pack);

    const struct {
        const char* sheet;
        const char* name;
        int width, height;
        // The drawn factor times the sheet's scale: the gem has 3 at 1x and 3 * 2 = 6 at 2x. A
        // picture without an entry in sizes.json has just the scale.
        float pixelsPerReference;
        assets::Border border;
    } rows[] = {
        {"sheets/ui@1x", "ui/gem", 60, 30, 3, {}},
        {"sheets/ui@2x", "ui/gem", 120, 60, 6, {}},
        {"sheets/ui@1x", "ui/plate", 60, 30, 1.5F, {6, 6, 6, 6}},
        {"sheets/ui@2x", "ui/plate", 120, 60, 3, {12, 12, 12, 12}},
        {"sheets/ui@1x", "ui/plain", 30, 30, 1, {}},
        {"sheets/ui@2x", "ui/plain", 60, 60, 2, {}},
    };
    for (const auto& row : rows) {
        // Names the row in the output of a failure, which would otherwise show only the line
        // shared by all rows.
        SCOPED_TRACE(std::string(row.sheet) + " " + row.name);
        const auto sprite = find(*pack, row.sheet, row.name);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->rect.width, row.width);
        EXPECT_EQ(sprite->rect.height, row.height);
        EXPECT_FLOAT_EQ(sprite->pixelsPerReference(), row.pixelsPerReference);
        EXPECT_EQ(sprite->border, row.border);
        EXPECT_EQ(middle(*sprite), (std::array<int, 4>{255, 0, 0, 255}));
    }
}

// A large picture (a backdrop) is packed alone on a sheet just its size, at both scales, so
// a screen showing only the small pictures of its folder does not upload it; a folder of
// nothing but large ones makes no shared sheet.
TEST(ArtSheets, ALargePictureGetsASheetOfItsOwn) {
    testing::TempDir art;
    write(art.path() / "ui" / "back.svg", box(600, 500));
    write(art.path() / "ui" / "edge.svg", box(512, 512, "#00FF00"));
    write(art.path() / "ui" / "tile.svg", box(511, 512));
    write(art.path() / "ui" / "icon.svg", box(20, 20));
    write(art.path() / "lobby" / "background.svg", box(640, 480));
    // The sizes lie close around the limit: edge has 512 * 512 = 262144 pixels and gets its own
    // sheet, tile has 511 * 512 = 261632 and stays on the shared one. A side under 512 does not
    // keep a picture shared, as back is only 500 high and still stands alone.
    const auto pack = packArt(art.path());
    ASSERT_TRUE(pack);

    const struct {
        const char* name;
        const char* sheet;  // at 1x
        int width, height;
    } rows[] = {
        {"ui/back", "ui/back", 600, 500},
        {"ui/edge", "ui/edge", 512, 512},
        {"ui/tile", "ui", 511, 512},
        {"ui/icon", "ui", 20, 20},
        {"lobby/background", "lobby/background", 640, 480},
    };
    for (const auto& row : rows) {
        // The choice of sheet must be the same at both scales. The tile is 1022 x 1024 at 2x, well
        // past the limit, and is still expected on the shared sheet.
        for (const int scale : kSheetScales) {
            const std::string sheet = sheetAssetName(row.sheet, scale);
            SCOPED_TRACE(sheet + " " + row.name);
            const auto sprite = find(*pack, sheet, row.name);
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->rect.width, row.width * scale);
            EXPECT_EQ(sprite->rect.height, row.height * scale);
            // Only the alpha is tested because the edge picture is green and the others red.
            EXPECT_NE(middle(*sprite)[3], 0);
            // A sheet with the sprite's own name marks a picture packed alone. One side is made a
            // std::string so that the characters are compared and not the pointers.
            if (std::string(row.sheet) == row.name) {
                EXPECT_EQ(pack->sprites(sheet).size(), 1U);
                // The gap is two pixels on each side and does not grow with the scale: 600 becomes
                // 604 at 1x, and 1200 becomes 1204 at 2x.
                EXPECT_EQ(sprite->texture->width, sprite->rect.width + 4) << "the gap on each side";
                EXPECT_EQ(sprite->texture->height, sprite->rect.height + 4);
            }
        }
    }
    // The tile and the icon are left on the shared sheet.
    EXPECT_EQ(pack->sprites(sheetAssetName("ui", 1)).size(), 2U);
    EXPECT_FALSE(pack->contains(sheetAssetName("lobby", 1)));
    EXPECT_FALSE(pack->contains(sheetAssetName("lobby", 2)));
}

TEST(ArtSheets, BadArtStopsThePackerNamingTheFile) {
    const struct {
        const char* label;
        const char* file;
        std::string text;
        const char* says;
    } rows[] = {
        {"does not parse", "ui/broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect",
         "ui/broken.svg"},
        {"too large", "ui/huge.svg", box(5000, 10), "over the limit"},
        {"no size", "ui/nosize.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>", "no size"},
        {"border wider than the picture", "ui/sprites.json", R"({"a": {"border": [30, 0, 30, 0]}})",
         "malformed border"},
        {"described but not drawn", "ui/sprites.json", R"({"ghost": {}})",
         "no picture for sprite ghost"},
        {"a size without two sides", "sizes.json", R"({"ui/a": [80]})",
         "sprite ui/a has no [width, height]"},
        {"a size of nothing", "sizes.json", R"({"ui/a": [0, 40]})",
         "sprite ui/a has no [width, height]"},
        {"a size for no picture", "sizes.json", R"({"ui/ghost": [10, 10]})",
         "no picture for sprite ui/ghost"},
    };
    for (const auto& row : rows) {
        testing::TempDir art;
        // A good picture is present in each row, so the bad file alone causes the failure. The
        // rows also rely on its size: borders of 30 and 30 need 60 pixels, more than its width of
        // 40.
        write(art.path() / "ui" / "a.svg", box(40, 20));
        // The names inside differ by file: sprites.json in the ui folder says "a", while
        // sizes.json at the top says "ui/a".
        write(art.path() / row.file, row.text);
        std::string why;
        EXPECT_FALSE(buildSheets(art.path(), &why)) << row.label;
        // Only a part of the message is compared, so the rest of its wording may change freely.
        EXPECT_NE(why.find(row.says), std::string::npos) << row.label << ": " << why;
    }
}

// The game's card sheet: every face and the back, at reference size and 2x.
TEST(ArtSheets, TheCardSheetHoldsEveryCardAtBothScales) {
    const auto pack = packArt(fs::path(QUORVA_CONTENT_DIR) / "art" / "common");
    ASSERT_TRUE(pack);
    // The back and 4 suits times 13 ranks make 53 names. The rank comes before the suit, as in
    // "cards/10S".
    std::vector<std::string> names{"cards/back"};
    for (const char* suit : {"S", "H", "D", "C"}) {
        for (const char* rank :
             {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"}) {
            names.push_back(std::string("cards/") + rank + suit);
        }
    }
    // Each card keeps its 60 reference pixels of height, in as many picture pixels as the art's
    // drawn size asks at 1x and twice as many at 2x.
    for (int scale : kSheetScales) {
        const std::string sheet = sheetAssetName("cards", scale);
        // The exact count, together with the search for each name below, shows that the sheet
        // holds no other sprites.
        EXPECT_EQ(pack->sprites(sheet).size(), 53U) << sheet;
        for (const auto& name : names) {
            const auto card = find(*pack, sheet, name);
            ASSERT_TRUE(card) << sheet << " lacks " << name;
            // Dividing by the pixels per reference unit undoes both the drawn size and the scale.
            // The half unit of tolerance leaves room for heights rounded to whole pixels.
            EXPECT_NEAR(card->rect.height / card->pixelsPerReference(), 60, 0.5) << name;
            const auto one = find(*pack, sheetAssetName("cards", 1), name);
            ASSERT_TRUE(one);
            // The 2x height must be exactly double the 1x height, with no tolerance. At scale 1
            // the card is compared with itself.
            EXPECT_EQ(card->rect.height, one->rect.height * scale) << name;
        }
    }
}

}  // namespace
}  // namespace quorva::packer
