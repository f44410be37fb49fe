/*
 * Builds a small tree of packs and art, with one screen template that names a sprite, and checks
 * whether that name is found. An empty result means that every reference was resolved; otherwise
 * the text names the template, the element and the sprite. The screen and the pictures belong to
 * different packs, so a reference has to be found across packs.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/Poll.h"
#include "tools/packer/SpriteCheck.h"

namespace quorva::packer {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The name is put into the JSON without escaping, so it must hold no quotes or backslashes.
std::string screen(const std::string& sprite) {
    return R"({"template": "T", "root": {"name": "T", "children": [
        {"name": "Panel", "components": [{"class": "Image", "values": {"sprite": ")" +
           sprite + R"("}}]}]}})";
}

TEST(SpriteCheck, EveryNamedSpriteMustComeFromSomePack) {
    const struct {
        std::string sprite;
        const char* says;  // empty when found
    } rows[] = {
        {"ui/panel", ""},  // an SVG of another pack's art
        {"chip_1", ""},    // a slice of a picture
        {"logo", ""},      // a whole picture
        {"ui/missing", "Panel: sprite 'ui/missing' is in no pack"},
    };
    for (const auto& row : rows) {
        testing::TempDir root;
        const fs::path packs = root.path() / "packs", art = root.path() / "art";
        write(art / "common" / "ui" / "panel.svg", "<svg/>");
        // The contents are not a real picture. The name "logo" comes from the file name, whereas
        // "chip_1" comes from inside the slices file.
        write(packs / "common" / "sprites" / "logo.png", "png");
        write(packs / "common" / "sprites" / "chips.slices.json", R"([{"name": "chip_1"}])");
        write(packs / "main" / "templates" / "Screen.json", screen(row.sprite));
        const std::string why = checkSpriteReferences(packs, art);
        if (*row.says == 0) {
            EXPECT_EQ(why, "") << row.sprite;
        } else {
            // The element is given by its path from the root, here T/Panel, so the two searches
            // together cover file, path and sprite.
            EXPECT_NE(why.find("Screen.json: element T/"), std::string::npos) << why;
            EXPECT_NE(why.find(row.says), std::string::npos) << why;
        }
    }
}

}  // namespace
}  // namespace quorva::packer
