// The desktop chips template drawn off screen at window size with the built
// packs: its chip pictures bind from the pack, and seat stacks and pots of
// assorted sizes stand legibly on the felt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "apps/client/ClientBindings.h"
#include "common/context/ClientSetup.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemChipView.h"
#include "games/texas/layouts/modern/TexasHoldemChipView.h"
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
const std::vector<std::int64_t> kPackValues{1, 5, 10, 50, 100, 500, 1000, 5000, 10000, 100000};

std::shared_ptr<assets::AssetPack> builtPack(const std::string& name) {
    std::ifstream in(std::filesystem::path(QUORVA_PACK_DIR) / (name + ".qpak"), std::ios::binary);
    assets::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    auto pack = assets::AssetPack::load(std::move(bytes), &why);
    EXPECT_TRUE(pack) << name << ": " << why;
    return pack;
}

struct TexasChipsScreen : ::testing::Test {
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

    TexasChipsScreen() {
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
        auto& felt = canvas.addComponent<ui::Image>();
        felt.setSprite(sprites->sprite("felts/texas"));
        felt.setType(ui::ImageType::Sliced);
    }
    ~TexasChipsScreen() override { ui::setDefaultTextMeasurer(nullptr); }

    template <class V>
    V& make(const std::string& name) {
        std::string error;
        engine::GameObject* made = library->instantiate(scene, name, &canvas, &error);
        V* view = made != nullptr ? made->getComponent<V>() : nullptr;
        if (view == nullptr) {
            throw std::runtime_error(name + ": " + error);
        }
        return *view;
    }
};

TEST_F(TexasChipsScreen, BothTemplatesBindTheTenChipPicturesOfThePack) {
    EXPECT_EQ(make<DefaultTexasHoldemChipView>("TexasDesktopChipsPrefab").KeyChipValueSorted,
              kPackValues);
    EXPECT_EQ(make<TexasHoldemChipView>("TexasModernChipsPrefab").KeyChipValueSorted, kPackValues);
}

TEST_F(TexasChipsScreen, SeatStacksAndPotsStandOnTheFelt) {
    auto& chips = make<DefaultTexasHoldemChipView>("TexasDesktopChipsPrefab");
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    const std::int64_t bets[] = {2'500, 500, 0, 50'000'000, 0, 12'345, 0, 750, 100};
    for (int seat = 0; seat < 9; ++seat) {
        if (bets[seat] != 0) {
            chips.SetUpChipAtPos(seat, bets[seat]);
        }
    }
    chips.SetUpChipAtCenter({1'248'500, 7'250});
    EXPECT_EQ(chips.PlayerChipDict[3].size(), 15U);
    EXPECT_EQ(chips.PlayerChipDict[3][0]->sprite()->name, "chip_100000");
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    render::SceneRenderer renderer(*surface, *fonts);
    renderer.fitCanvases(scene);
    renderer.render(scene);
    ::quorva::testing::writePicture(
        std::filesystem::path(QUORVA_PACK_DIR) / "../.." / "texas_desktop_chips.png",
        render::toImage(surface->readPixels()));
}

}  // namespace
}  // namespace quorva::games::texas::testing
