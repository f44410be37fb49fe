/*
 * Draws Texas templates into an off-screen surface and saves the result as a picture. openScreen
 * must come first, since it creates the surface, fonts, sprites and template library that
 * everything else uses; a test then instantiates templates from the library, runs frames and calls
 * shoot. Text is measured with the theme's real fonts through a process-wide default measurer,
 * which the fixture sets and takes back.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "apps/client/ClientBindings.h"
#include "common/context/ClientSetup.h"
#include "platform/assets/AssetPack.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PackSprites.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Surface.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/support/ContentTheme.h"
#include "tests/support/GoldenPicture.h"

namespace quorva::games::texas::testing {

inline std::shared_ptr<assets::AssetPack> builtPack(const std::string& name) {
    // A file that cannot be opened yields empty bytes here. Failure is reported by the check on
    // the loaded pack, which names the pack and the reason, and the null pointer is still
    // returned.
    std::ifstream in(std::filesystem::path(QUORVA_PACK_DIR) / (name + ".qpak"), std::ios::binary);
    assets::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    auto pack = assets::AssetPack::load(std::move(bytes), &why);
    EXPECT_TRUE(pack) << name << ": " << why;
    return pack;
}

// Off-screen drawing with the built packs: the theme's fonts measure text,
// the client's classes build the Texas templates, on the stepped clock.
struct TexasScreenTest : ::testing::Test {
    // Members are destroyed in reverse order, so the scene goes first, while the library, sprites
    // and fonts still exist. The measurer refers to the fonts and must stay declared after them.
    std::unique_ptr<render::OffscreenSurface> surface;
    std::unique_ptr<render::FontLibrary> fonts;
    std::unique_ptr<render::TtfTextMeasurer> measurer;
    std::vector<std::shared_ptr<assets::AssetPack>> packs;
    std::unique_ptr<render::PackSprites> sprites;
    std::shared_ptr<common::ClientSetup> setup;
    std::unique_ptr<ui::TemplateLibrary> library;
    engine::ManualClock clock;
    engine::Scene scene{clock};

    // The default measurer is a plain pointer to an object this fixture owns. It is cleared here,
    // before the members are destroyed, so that it never dangles into the next test.
    ~TexasScreenTest() override { ui::setDefaultTextMeasurer(nullptr); }

    // A surface of this size and the library of the Texas templates.
    void openScreen(int width, int height) {
        const std::filesystem::path source = QUORVA_SOURCE_DIR;
        surface = render::OffscreenSurface::create(width, height);
        fonts = render::FontLibrary::create();
        // A fatal assert returns from this function only; the library is then still null.
        ASSERT_TRUE(surface && fonts);
        fonts->addDefaultFonts();
        const auto theme = ::quorva::testing::contentTheme(source / "content");
        for (const ui::FontFile& f : theme->fonts()) {
            fonts->addFile(f.family, f.bold, false, f.path);
        }
        measurer = std::make_unique<render::TtfTextMeasurer>(*fonts);
        ui::setDefaultTextMeasurer(measurer.get());
        packs = {builtPack("texas"), builtPack("common"), builtPack("main"), builtPack("builtin")};
        // The lambda reads the pack list at each call, so it needs this fixture alive and would
        // see later changes to the list.
        sprites = std::make_unique<render::PackSprites>([this] { return packs; });
        setup = client::MakeClientSetup();
        library = std::make_unique<ui::TemplateLibrary>(setup->classes(), sprites.get());
        library->setTheme(theme);
        ASSERT_EQ(library->addFolder(source / "content/packs/texas/templates/RoomView/Prefabs"),
                  std::vector<std::string>{});
    }

    // Draws the scene into `file` beside the build folder.
    void shoot(const std::string& file) {
        render::SceneRenderer renderer(*surface, *fonts);
        renderer.setSpriteSource(sprites.get());
        // The canvases are fitted to the surface before the scene is drawn.
        renderer.fitCanvases(scene);
        renderer.render(scene);
        ::quorva::testing::writePicture(std::filesystem::path(QUORVA_PACK_DIR) / "../.." / file,
                                        render::toImage(surface->readPixels()));
    }
};

}  // namespace quorva::games::texas::testing
