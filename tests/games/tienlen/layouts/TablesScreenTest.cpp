// The desktop and modern table templates drawn off screen at window size with
// the built packs: four seats, a dealt hand sorted by group with two cards
// raised, the other hands as backs and a play on the table; the modern table
// also after a turn-up with its marked cards. Each is compared with its
// golden picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "apps/client/ClientBindings.h"
#include "common/context/ClientSetup.h"
#include "games/tienlen/views/mobile/TienLenCardPictures.h"
#include "platform/assets/AssetPack.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PackSprites.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Surface.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/support/ContentTheme.h"
#include "tests/support/GoldenPicture.h"

namespace quorva::games::tienlen::testing {
namespace {

// Root for the theme, the templates and the golden pictures; the built packs come from
// QUORVA_PACK_DIR instead.
const std::filesystem::path kSource = QUORVA_SOURCE_DIR;

// A file that cannot be opened reads as zero bytes, so trouble shows up only in what load returns.
// The expectation names the pack and the reason but does not stop the test.
std::shared_ptr<assets::AssetPack> builtPack(const std::string& name) {
    std::ifstream in(std::filesystem::path(QUORVA_PACK_DIR) / (name + ".qpak"), std::ios::binary);
    assets::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    auto pack = assets::AssetPack::load(std::move(bytes), &why);
    EXPECT_TRUE(pack) << name << ": " << why;
    return pack;
}

// Everything one table needs to be drawn without a window. The order of the members matters: the
// measurer refers to the fonts, the library to the setup's classes and the sprites, and the scene
// to the clock, so each is declared after what it uses and destroyed before it.
struct Stage {
    std::unique_ptr<render::OffscreenSurface> surface = render::OffscreenSurface::create(1280, 720);
    std::unique_ptr<render::FontLibrary> fonts = render::FontLibrary::create();
    std::unique_ptr<render::TtfTextMeasurer> measurer;
    std::vector<std::shared_ptr<assets::AssetPack>> packs{builtPack("tienlen"), builtPack("common"),
                                                          builtPack("main"), builtPack("builtin")};
    render::PackSprites sprites{[this] { return packs; }};
    std::shared_ptr<common::ClientSetup> setup = client::MakeClientSetup();
    ui::TemplateLibrary library{setup->classes(), &sprites};
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& canvas = scene.createObject("Canvas");
    std::shared_ptr<TienLenGameModel> game = std::make_shared<TienLenGameModel>();
    std::shared_ptr<CardModel> cards = std::make_shared<CardModel>();
    std::shared_ptr<common::MainUserModel> me = std::make_shared<common::MainUserModel>();

    Stage() {
        fonts->addDefaultFonts();
        const auto theme = ::quorva::testing::contentTheme(kSource / "content");
        for (const ui::FontFile& f : theme->fonts()) {
            fonts->addFile(f.family, f.bold, false, f.path);
        }
        // Made once the default and theme fonts are in, then set as the process-wide measurer
        // before any template is instantiated.
        measurer = std::make_unique<render::TtfTextMeasurer>(*fonts);
        ui::setDefaultTextMeasurer(measurer.get());
        library.setTheme(theme);
        EXPECT_EQ(library.addFolder(kSource / "content/packs/tienlen/templates/RoomView/Prefabs"),
                  std::vector<std::string>{});
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        // Both models send through one dispatcher. The user key "me" matches the first name in
        // table(), which makes seat 0 the own seat.
        game->dispatcher = std::make_shared<ioc::EventDispatcher>();
        me->dispatcher = game->dispatcher;
        auto user = std::make_shared<protocol::UserItem>();
        user->UserKey = "me";
        me->UserItem(user);
    }
    // The default measurer is a global pointer to a member, so it is cleared while that member
    // still exists; otherwise a later test could measure through a dangling pointer.
    ~Stage() { ui::setDefaultTextMeasurer(nullptr); }

    // Instantiates a template under the canvas, hands the view its models and then seats four
    // players. The sprite source is wrapped in a shared_ptr with no owner, so the view can hold it
    // without ever deleting this stage's member.
    template <class View>
    View& table(const std::string& screen) {
        std::string error;
        engine::GameObject* made = library.instantiate(scene, screen, &canvas, &error);
        EXPECT_NE(made, nullptr) << error;
        auto* view = made->getComponent<View>();
        view->CardModel = cards;
        view->MainUser = me;
        view->GameModel = game;
        // The built packs as the client has them: the faces are the shared card art.
        view->sprites = std::shared_ptr<const ui::SpriteSource>(std::shared_ptr<void>(), &sprites);
        // The fixed seed puts the play at the same place in each run, which comparing with a
        // stored picture requires.
        view->random = std::make_shared<engine::Random>(5);
        const char* names[] = {"me", "Mira", "Tomas", "Linh"};
        for (int s = 0; s < 4; ++s) {
            auto record = std::make_shared<protocol::tienlen::PlayerItem>();
            record->UserKey = names[s];
            record->UserName = names[s];
            record->isOnGame = true;
            // One seat holds fewer cards, so the picture also covers a hand of a different size.
            record->RemainCards = s == 2 ? 9 : 13;
            auto model = std::make_shared<TienLenPlayerModel>();
            model->PlayerItem(record);
            // The model gets its record and its place in the game before the slot draws from it.
            game->UpdatePlayer(s, model);
            view->Slots[static_cast<std::size_t>(s)]->UpdatePlayer(model.get());
        }
        return *view;
    }

    // Deals, sorts by group, raises two cards and lays a play on the table.
    template <class View>
    void play(View& view) {
        cards->PrivateCards(cardsOf({30, 41, 42, 52, 60, 61, 72, 83, 93, 101, 113, 140, 153}));
        view.DealCards();
        // Runs 180 frames, giving the deal's motion time to end before the hands are sorted and
        // cards are raised.
        run(3);
        view.CreatePlayersCard();
        view.SortCardByGroup();
        run(1);
        view.Cards[3]->Select();
        view.Cards[4]->Select();
        view.CreateCurrentPlayingCards(std::vector<int>{90, 100, 110});
        // A failed ASSERT leaves only this function, so the caller still goes on to take its
        // picture.
        ASSERT_EQ(view.Cards.size(), 13U);
        // Each face must be the art named for its card, so a missing or swapped picture is
        // reported here and not just as differing pixels.
        for (const auto& card : view.Cards) {
            const auto& face = card->gameObject().template getComponent<ui::Image>()->sprite();
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->name, TienLenCardPictures::ArtName(card->CardValue->id));
        }
        // Select was called on the card views; the count shows that the selection reached the
        // shared model.
        EXPECT_EQ(cards->SelectedCards().size(), 2U);
    }

    // Steps the manual clock in sixtieths of a second; part of a frame left over is cut off.
    void run(double seconds) {
        engine::runFrames(scene, clock, 1.0 / 60, static_cast<int>(seconds * 60));
    }

    void shoot(const std::string& golden) {
        render::SceneRenderer renderer(*surface, *fonts);
        renderer.fitCanvases(scene);
        // The canvases have just been fitted to the surface, so two more frames run before
        // drawing.
        engine::runFrames(scene, clock, 1.0 / 60, 2);
        renderer.render(scene);
        const image::Image shot = render::toImage(surface->readPixels());
        // With the variable set, the shot is also saved there, before the comparison, so it is at
        // hand when the comparison fails.
        if (const char* folder = std::getenv("QUORVA_PICTURES")) {
            ::quorva::testing::writePicture(std::filesystem::path(folder) / (golden + ".png"),
                                            shot);
        }
        EXPECT_TRUE(::quorva::testing::matchesGolden(
            shot, kSource / "tests/games/tienlen/layouts/golden" / (golden + ".png")));
    }
};

TEST(TienLenTablesScreen, DesktopTableWithADealtHandAndAPlay) {
    Stage stage;
    // The shot is drawn on this surface, so the test ends here when none could be made.
    ASSERT_TRUE(stage.surface && stage.fonts);
    auto& view = stage.table<DefaultTienLenView>("DefaultTienLenGamePrefab");
    stage.play(view);
    stage.shoot("tienlen_desktop");
}

TEST(TienLenTablesScreen, ModernTableWithADealtHandAPlayAndATurnUp) {
    Stage stage;
    ASSERT_TRUE(stage.surface && stage.fonts);
    auto& view = stage.table<TienLenView>("ModernTienLenGamePrefab");
    stage.play(view);
    stage.shoot("tienlen_modern");

    // As a loser's hand, these cards have six that count in the penalty test of TableCardsTest:
    // four 7s and two 15s. Seat 1 gets a plain run, seat 3 three neighbouring pairs, and seat 2
    // nothing to turn up.
    stage.game->GetPlayer(0)->FlipCards(cardsOf({150, 151, 70, 71, 72, 73, 30, 41}));
    stage.game->GetPlayer(0)->PlayerItem()->Status = protocol::tienlen::PlayerStatusCode::Lose;
    stage.game->GetPlayer(1)->FlipCards(cardsOf({32, 43, 53, 62, 71}));
    stage.game->GetPlayer(3)->FlipCards(cardsOf({40, 41, 50, 51, 60, 61, 123}));
    // The play from the first picture is cleared before the hands are turned. FlipCards takes no
    // arguments, so the cards and the status must already be in the models.
    view.CleanMovedCards();
    view.FlipCards();
    stage.shoot("tienlen_modern_turnup");
}

}  // namespace
}  // namespace quorva::games::tienlen::testing
