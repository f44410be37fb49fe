#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/AssetPack.h"
#include "tests/support/Poll.h"
#include "tools/packer/ArtSheets.h"

namespace quorva::packer {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string box(int w, int h, const char* fill = "#FF0000") {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "'><rect width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' fill='" + fill + "'/></svg>";
}

std::shared_ptr<assets::AssetPack> packArt(const fs::path& art) {
    testing::TempDir folder;
    std::string why;
    auto sheets = buildSheets(art, &why);
    EXPECT_TRUE(sheets) << why;
    if (!sheets) {
        return nullptr;
    }
    auto bytes = assets::packFolder(folder.path(), std::move(*sheets), &why);
    EXPECT_TRUE(bytes) << why;
    return bytes ? assets::AssetPack::load(std::move(*bytes), &why) : nullptr;
}

std::shared_ptr<const assets::Sprite> find(const assets::AssetPack& pack, const std::string& sheet,
                                           const std::string& name) {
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
    const std::size_t at = img.pitch() * static_cast<std::size_t>(s.rect.y + s.rect.height / 2) +
                           static_cast<std::size_t>(s.rect.x + s.rect.width / 2) * 4;
    return {img.pixels[at], img.pixels[at + 1], img.pixels[at + 2], img.pixels[at + 3]};
}

TEST(ArtSheets, SvgBecomesASpriteAtBothScalesWithItsBorders) {
    testing::TempDir art;
    write(art.path() / "ui" / "button.svg", box(40, 20));
    write(art.path() / "ui" / "icons" / "coin.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>"
          "<circle cx='8' cy='8' r='8' fill='#00FF00'/></svg>");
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
    EXPECT_EQ(two->border, (assets::Border{8, 10, 12, 14}));
    EXPECT_EQ(middle(*two), (std::array<int, 4>{255, 0, 0, 255}));

    const auto coin = find(*pack, "sheets/ui@2x", "ui/icons/coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->rect.width, 32);
    EXPECT_EQ(coin->pivot, (assets::Pivot{0.5F, 0}));
    EXPECT_EQ(middle(*coin), (std::array<int, 4>{0, 255, 0, 255}));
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
    };
    for (const auto& row : rows) {
        testing::TempDir art;
        write(art.path() / "ui" / "a.svg", box(40, 20));
        write(art.path() / row.file, row.text);
        std::string why;
        EXPECT_FALSE(buildSheets(art.path(), &why)) << row.label;
        EXPECT_NE(why.find(row.says), std::string::npos) << row.label << ": " << why;
    }
}

}  // namespace
}  // namespace quorva::packer
