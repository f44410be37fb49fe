// The desktop table template drawn off screen at window size with the built
// packs: it carries its chip view, whose pictures bind from the pack, and a
// hand in progress (seats, board, bets and pots) stands legibly on the felt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/client/ClientBindings.h"
#include "common/context/ClientSetup.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemMainView.h"
#include "platform/assets/AssetPack.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PackSprites.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Surface.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/support/ContentTheme.h"
#include "tests/support/GoldenPicture.h"

namespace quorva::games::texas::testing {
namespace {

const std::filesystem::path kSource = QUORVA_SOURCE_DIR;

std::shared_ptr<assets::AssetPack> builtPack(const std::string& name) {
    std::ifstream in(std::filesystem::path(QUORVA_PACK_DIR) / (name + ".qpak"), std::ios::binary);
    assets::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    auto pack = assets::AssetPack::load(std::move(bytes), &why);
    EXPECT_TRUE(pack) << name << ": " << why;
    return pack;
}

struct DesktopTableScreen : ::testing::Test {
    std::unique_ptr<render::OffscreenSurface> surface = render::OffscreenSurface::create(1280, 720);
    std::unique_ptr<render::FontLibrary> fonts = render::FontLibrary::create();
    std::unique_ptr<render::TtfTextMeasurer> measurer;
    std::vector<std::shared_ptr<assets::AssetPack>> packs;
    std::unique_ptr<render::PackSprites> sprites;
    std::shared_ptr<common::ClientSetup> setup = client::MakeClientSetup();
    std::unique_ptr<ui::TemplateLibrary> library;
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& canvas = scene.createObject("Canvas");

    DesktopTableScreen() {
        fonts->addDefaultFonts();
        const auto theme = ::quorva::testing::contentTheme(kSource / "content");
        for (const ui::FontFile& f : theme->fonts()) {
            fonts->addFile(f.family, f.bold, false, f.path);
        }
        measurer = std::make_unique<render::TtfTextMeasurer>(*fonts);
        ui::setDefaultTextMeasurer(measurer.get());
        packs = {builtPack("texas"), builtPack("common"), builtPack("main"), builtPack("builtin")};
        sprites = std::make_unique<render::PackSprites>([this] { return packs; });
        library = std::make_unique<ui::TemplateLibrary>(setup->classes(), sprites.get());
        library->setTheme(theme);
        EXPECT_EQ(library->addFolder(kSource / "content/packs/texas/templates/RoomView/Prefabs"),
                  std::vector<std::string>{});
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
    }
    ~DesktopTableScreen() override { ui::setDefaultTextMeasurer(nullptr); }

    DefaultTexasHoldemMainView& make() {
        std::string error;
        engine::GameObject* made =
            library->instantiate(scene, "DefaultTexasHoldemMainPrefab", &canvas, &error);
        auto* view = made != nullptr ? made->getComponent<DefaultTexasHoldemMainView>() : nullptr;
        if (view == nullptr) {
            throw std::runtime_error("DefaultTexasHoldemMainPrefab: " + error);
        }
        return *view;
    }
};

TEST_F(DesktopTableScreen, TheTableCarriesItsChipViewBesideTheSeats) {
    auto& table = make();
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    ASSERT_TRUE(table.chipView);
    auto& chips = *table.chipView;
    EXPECT_TRUE(chips.gameObject().isDescendantOf(table.gameObject()));
    EXPECT_EQ(chips.KeyChipValueSorted.size(), 10U) << "the pack's chip pictures";
    EXPECT_EQ(chips.PlayerObjs.size(), table.ListPlayerObj.size());

    table.Init();
    table.PlayerSitDown("Mira", "", 0);
    table.PlayersDict[0]->ShowInfo("Mira", 48'500);
    table.PlayerSitDown("Bot Ada", "", 3);
    table.PlayersDict[3]->ShowInfo("Bot Ada", 1'234'567);
    table.PlayerSitDown("Bot Ivo", "", 6);
    table.PlayersDict[6]->ShowInfo("Bot Ivo", 9'000);
    table.ShowCenterCard_NoEffect({120, 83, 41, 0, 0});
    table.UpdateMoneyOnTable(1'256'000);
    chips.SetUpChipAtPos(0, 2'500);
    chips.SetUpChipAtPos(3, 50'000);
    chips.SetUpChipAtPos(6, 750);
    chips.SetUpChipAtCenter({1'248'500, 7'250});
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    render::SceneRenderer renderer(*surface, *fonts);
    renderer.fitCanvases(scene);
    renderer.render(scene);
    ::quorva::testing::writePicture(
        std::filesystem::path(QUORVA_PACK_DIR) / "../.." / "texas_desktop_table.png",
        render::toImage(surface->readPixels()));
}

}  // namespace
}  // namespace quorva::games::texas::testing
