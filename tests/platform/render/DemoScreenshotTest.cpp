#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/assets/AssetPack.h"
#include "platform/assets/PackFolder.h"
#include "platform/image/Image.h"
#include "platform/render/ImageTexture.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/platform/render/RenderHarness.h"

namespace quorva::render {
namespace {

using testing::RenderHarness;

const std::filesystem::path kSource = QUORVA_SOURCE_DIR;
const std::filesystem::path kReference = kSource / "tests/platform/render/reference/DemoTable.png";

// The sprites of a pack, as the UI draws them.
class PackSprites final : public ui::SpriteSource {
  public:
    explicit PackSprites(const assets::AssetPack& pack) {
        std::map<const image::Image*, std::shared_ptr<const ImageTexture>> textures;
        for (const std::string& name : pack.names()) {
            for (const auto& s : pack.sprites(name)) {
                auto& texture = textures[s->texture.get()];
                if (!texture) {
                    texture = std::make_shared<ImageTexture>(name, *s->texture);
                }
                const float height = static_cast<float>(s->texture->height);
                const ui::Rect rect{static_cast<float>(s->rect.x),
                                    height - static_cast<float>(s->rect.y + s->rect.height),
                                    static_cast<float>(s->rect.width),
                                    static_cast<float>(s->rect.height)};
                sprites_[s->name] = ImageTexture::slice(texture, s->name, rect);
            }
        }
    }
    ui::SpritePtr sprite(std::string_view name) const override {
        const auto it = sprites_.find(std::string(name));
        return it != sprites_.end() ? it->second : nullptr;
    }

  private:
    std::map<std::string, ui::SpritePtr> sprites_;
};

std::optional<image::Image> readPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return image::decodePng(bytes);
}

// The demonstration template of the demo pack, drawn off screen, matches the stored picture.
// QUORVA_UPDATE_REFERENCE=1 rewrites the stored picture instead.
TEST(DemoScreenshot, DemoTableMatchesTheReference) {
    std::string error;
    auto file = assets::packFolder(kSource / "content/packs/demo", &error);
    ASSERT_TRUE(file) << error;
    const auto pack = assets::AssetPack::load(std::move(*file), &error);
    ASSERT_NE(pack, nullptr) << error;
    const PackSprites sprites(*pack);
    ui::TemplateLibrary library(ui::ClassRegistry::global(), &sprites);
    const auto text = pack->templateText("DemoTable");
    ASSERT_TRUE(text);
    ASSERT_EQ(library.add(*text), "");

    RenderHarness h(320, 240);
    ASSERT_NE(library.instantiate(h.scene, "DemoTable", &h.canvas, &error), nullptr) << error;
    const image::Image shot = toImage(h.shoot());

    if (std::getenv("QUORVA_UPDATE_REFERENCE") != nullptr) {
        const auto png = image::encodePng(shot);
        std::ofstream(kReference, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        GTEST_SKIP() << "reference rewritten: " << kReference;
    }
    const auto reference = readPng(kReference);
    ASSERT_TRUE(reference) << "no reference picture at " << kReference;
    ASSERT_EQ(shot.width, reference->width);
    ASSERT_EQ(shot.height, reference->height);
    // Font rasterisers differ a little between versions: a few pixels may differ, slightly.
    std::size_t differing = 0;
    long total = 0;
    for (std::size_t i = 0; i < shot.pixels.size(); ++i) {
        const int d = std::abs(shot.pixels[i] - reference->pixels[i]);
        total += d;
        differing += d > 24 ? 1 : 0;
    }
    const std::size_t values = shot.pixels.size();
    EXPECT_LT(differing, values / 200) << "values far from the reference";
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(values), 1.5)
        << "mean difference from the reference";
}

}  // namespace
}  // namespace quorva::render
