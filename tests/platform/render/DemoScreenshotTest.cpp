/*
 * Draws the demo pack's template off screen and compares the result with a stored picture. The
 * pack is built from its source folder, its sprites are offered to the template library, and the
 * harness renders the instantiated template into an image. The comparison accepts small
 * differences in font drawing but limits both their number and how closely they cluster. A second
 * test applies known changes to the stored picture to show that these limits are neither too tight
 * nor too loose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "platform/assets/AssetPack.h"
#include "platform/assets/PackFolder.h"
#include "platform/image/Image.h"
#include "platform/render/ImageTexture.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/platform/render/RenderHarness.h"
#include "tests/support/GoldenPicture.h"

namespace quorva::render {
namespace {

using testing::RenderHarness;

// The path is fixed when the test is built, so it does not depend on the working directory, and a
// rewritten reference lands in the source tree.
const std::filesystem::path kSource = QUORVA_SOURCE_DIR;
const std::filesystem::path kReference = kSource / "tests/platform/render/reference/DemoTable.png";

// The sprites of a pack, as the UI draws them.
class PackSprites final : public ui::SpriteSource {
  public:
    explicit PackSprites(const assets::AssetPack& pack) {
        // Keyed by the address of the image, so sprites cut from one picture share a single
        // texture instead of each making its own. It is needed only while the sprites are being
        // built.
        std::map<const image::Image*, std::shared_ptr<const ImageTexture>> textures;
        for (const std::string& name : pack.names()) {
            for (const auto& s : pack.sprites(name)) {
                auto& texture = textures[s->texture.get()];
                if (!texture) {
                    texture = std::make_shared<ImageTexture>(name, *s->texture);
                }
                const float height = static_cast<float>(s->texture->height);
                // The pack and the UI measure y from opposite edges of the texture, so it is
                // flipped: a sprite at y = 10 and 20 high in a texture 100 high gets 100 - 30 =
                // 70.
                const ui::Rect rect{static_cast<float>(s->rect.x),
                                    height - static_cast<float>(s->rect.y + s->rect.height),
                                    static_cast<float>(s->rect.width),
                                    static_cast<float>(s->rect.height)};
                // Sprites are found by name alone, so when two in the pack share a name, the later
                // one replaces the earlier.
                sprites_[s->name] = ImageTexture::slice(texture, s->name, rect);
            }
        }
    }
    ui::SpritePtr sprite(std::string_view name) const override {
        const auto it = sprites_.find(std::string(name));
        // An unknown name gives null rather than an error.
        return it != sprites_.end() ? it->second : nullptr;
    }

  private:
    std::map<std::string, ui::SpritePtr> sprites_;
};

std::optional<image::Image> readPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator matter: without them the line would declare
    // a function instead of a vector.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return image::decodePng(bytes);
}

// Font rasterisers differ a little between versions: a few pixels may differ,
// slightly. A pixel differs when one of its channels is off by more than the
// golden pictures' bound; at most kDifferingPixels may, none in a group larger
// than theirs, so a missing glyph or text drawn in the wrong colour fails.
constexpr std::size_t kDifferingPixels = 48;

::testing::AssertionResult matchesReference(const image::Image& shot,
                                            const image::Image& reference) {
    // Comes first because pictures of different shapes have no matching pixels to compare.
    if (shot.width != reference.width || shot.height != reference.height ||
        shot.pixels.size() != reference.pixels.size()) {
        return ::testing::AssertionFailure() << "sizes differ";
    }
    const auto d = ::quorva::testing::differenceFrom(shot, reference);
    // Two separate limits: the count catches many scattered differences, and matches() applies the
    // bounds of the golden pictures, including the one on group size.
    if (d.pixels > kDifferingPixels || !d.matches()) {
        return ::testing::AssertionFailure()
               << d.pixels << " pixels differ by more than " << ::quorva::testing::kGoldenChannel
               << " (at most " << kDifferingPixels << "), the largest group " << d.group
               << "; mean difference " << d.mean;
    }
    return ::testing::AssertionSuccess();
}

// The demonstration template of the demo pack, drawn off screen, matches the stored picture.
// QUORVA_UPDATE_REFERENCE=1 rewrites the stored picture instead.
TEST(DemoScreenshot, DemoTableMatchesTheReference) {
    std::string error;
    auto file = assets::packFolder(kSource / "content/packs/demo", &error);
    ASSERT_TRUE(file) << error;
    const auto pack = assets::AssetPack::load(std::move(*file), &error);
    ASSERT_NE(pack, nullptr) << error;
    // The library is given the address of this object, so it is declared first and outlives the
    // library.
    const PackSprites sprites(*pack);
    ui::TemplateLibrary library(ui::ClassRegistry::global(), &sprites);
    const auto text = pack->templateText("DemoTable");
    ASSERT_TRUE(text);
    // An empty string means that the template was accepted; any other text is the reason it was
    // not.
    ASSERT_EQ(library.add(*text), "");

    // The stored picture has to be of this size, so changing it means rewriting the reference.
    RenderHarness h(320, 240);
    ASSERT_NE(library.instantiate(h.scene, "DemoTable", &h.canvas, &error), nullptr) << error;
    const image::Image shot = toImage(h.shoot());

    // Only the presence of the variable counts, so setting it to 0 also rewrites the picture.
    if (std::getenv("QUORVA_UPDATE_REFERENCE") != nullptr) {
        const auto png = image::encodePng(shot);
        std::ofstream(kReference, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        // Leaves the test as skipped, so a run that rewrote the picture is not reported as a
        // match.
        GTEST_SKIP() << "reference rewritten: " << kReference;
    }
    const auto reference = readPng(kReference);
    ASSERT_TRUE(reference) << "no reference picture at " << kReference;
    ASSERT_EQ(shot.width, reference->width);
    ASSERT_EQ(shot.height, reference->height);
    EXPECT_TRUE(matchesReference(shot, *reference));
}

// Works from the stored picture alone and renders nothing, so a failure here points at the
// comparison or its limits, not at the drawing.
TEST(DemoScreenshot, TheComparisonCatchesAMissingGlyphAndARecolouredText) {
    const auto reference = readPng(kReference);
    ASSERT_TRUE(reference);
    // Gives the four bytes of one pixel, red first; x and y must lie inside the picture.
    const auto at = [&](image::Image& img, std::size_t x, std::size_t y) {
        return &img.pixels[(y * static_cast<std::size_t>(img.width) + x) * 4];
    };
    struct Row {
        const char* name;
        std::function<void(image::Image&)> change;
        bool matches;
    };
    const Row rows[] = {
        {"unchanged", [](image::Image&) {}, true},
        {"a few pixels slightly off",
         [&](image::Image& img) {
             // Changes 40 pixels, under the limit of 48, from (0, 0) to (273, 195). They lie 7
             // across and 5 down from each other, so no two touch and each forms a group of its
             // own. Flipping these two bits moves green by 4 or 12.
             for (std::size_t x = 0; x < 40; ++x) {
                 at(img, x * 7, x * 5)[1] ^= 0x0c;
             }
         },
         true},
        {"a 12 by 16 glyph gone",
         [&](image::Image& img) {
             // 12 * 16 = 192 pixels in one block, each with its red moved by exactly 128, which is
             // over the limit on the count alone.
             for (std::size_t y = 100; y < 116; ++y) {
                 for (std::size_t x = 150; x < 162; ++x) {
                     auto* p = at(img, x, y);
                     p[0] = static_cast<std::uint8_t>(p[0] ^ 0x80);
                 }
             }
         },
         false},
        {"coloured pixels drawn white",
         [](image::Image& img) {
             for (std::size_t i = 0; i + 3 < img.pixels.size(); i += 4) {
                 auto* p = &img.pixels[i];
                 // The gap between the strongest and the weakest channel tells coloured pixels
                 // from grey ones: (200, 60, 60) has a gap of 140 and turns white, while a grey
                 // has a gap near 0 and stays.
                 if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 80) {
                     p[0] = p[1] = p[2] = 255;
                 }
             }
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row changes its own copy, so the changes do not add up.
        image::Image changed = *reference;
        row.change(changed);
        EXPECT_EQ(static_cast<bool>(matchesReference(changed, *reference)), row.matches);
    }
}

}  // namespace
}  // namespace quorva::render
