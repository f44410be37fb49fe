/*
 * Writes small source folders to disk, packs them with packFolder and checks either the loaded
 * pack or the reason for refusal. The good case goes the whole way from files through packed bytes
 * to AssetPack lookups by name. The bad cases each build a folder with one mistake and look for a
 * phrase in the message.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/AssetPack.h"
#include "platform/assets/PackFolder.h"
#include "tests/support/Poll.h"

namespace quorva::assets {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, because an ofstream doesn't create them and would fail without
// a sign.
void write(const fs::path& file, const Bytes& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void write(const fs::path& file, const std::string& text) {
    write(file, Bytes(text.begin(), text.end()));
}

// Four bytes per pixel, all 200: an 8 by 4 picture takes 128 bytes.
Bytes png(int w, int h) {
    return image::encodePng(
        {w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 200)});
}

TEST(PackFolder, NamesComeFromPathsBelowTheKindFolders) {
    testing::TempDir dir;
    const auto& root = dir.path();
    write(root / "templates" / "Lobby" / "Login.json", R"({"t":1})");
    write(root / "sprites" / "chips.png", png(8, 4));
    // The second slice ends at x 4 + 4 = 8, exactly the picture's width, which is still inside.
    write(
        root / "sprites" / "chips.slices.json",
        R"([{"name":"chip_1","x":0,"y":0,"w":4,"h":4},{"name":"chip_2","x":4,"y":0,"w":4,"h":4}])");
    // Two arbitrary bytes are enough: audio isn't decoded here, and its format is taken from the
    // extension.
    write(root / "audio" / "win.ogg", Bytes{9, 9});
    write(root / "skeletons" / "girl.skel", Bytes{1});
    write(root / "texts" / "terms.txt", "terms");

    std::string why;
    auto bytes = packFolder(root, &why);
    ASSERT_TRUE(bytes) << why;
    auto pack = AssetPack::load(std::move(*bytes), &why);
    ASSERT_TRUE(pack) << why;
    // Names lose the kind folder and the extension but keep subfolders, as in Lobby/Login. They
    // come out grouped by kind, and the slices file adds no name of its own.
    EXPECT_EQ(pack->names(),
              (std::vector<std::string>{"Lobby/Login", "chips", "win", "girl", "terms"}));
    EXPECT_EQ(*pack->templateText("Lobby/Login"), R"({"t":1})");
    EXPECT_EQ(pack->sprites("chips").size(), 2u);
    EXPECT_EQ(pack->audio("win")->format, "ogg");
    EXPECT_EQ(pack->skeleton("girl")->format, "skel");
}

TEST(PackFolder, SourceMistakesStopThePacker) {
    const struct {
        const char* label;
        void (*make)(const fs::path&);
        const char* says;
    } rows[] = {
        {"unknown folder", [](const fs::path& r) { write(r / "movies" / "a.mp4", "x"); },
         "unknown entry"},
        {"bad picture", [](const fs::path& r) { write(r / "sprites" / "a.png", "no"); },
         "not a PNG picture"},
        {"slice outside",
         [](const fs::path& r) {
             write(r / "sprites" / "a.png", png(4, 4));
             // The slice reaches x 2 + 4 = 6 in a picture only 4 wide.
             write(r / "sprites" / "a.slices.json", R"([{"name":"s","x":2,"y":0,"w":4,"h":4}])");
         },
         "outside the picture"},
        {"same name twice",
         [](const fs::path& r) {
             // Both files come down to the name "a" once their extensions are dropped.
             write(r / "texts" / "a.txt", "1");
             write(r / "texts" / "a.md", "2");
         },
         "used twice"},
    };
    for (const auto& row : rows) {
        testing::TempDir dir;
        row.make(dir.path());
        // Declared inside the loop so that a message from an earlier row can't satisfy this one.
        std::string why;
        EXPECT_FALSE(packFolder(dir.path(), &why)) << row.label;
        EXPECT_NE(why.find(row.says), std::string::npos) << row.label << ": " << why;
    }
    std::string why;
    // A missing folder is a failure, not an empty pack.
    EXPECT_FALSE(packFolder("/nonexistent/folder", &why));
}

}  // namespace
}  // namespace quorva::assets
