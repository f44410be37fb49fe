// The phone table's template drawn off screen at window size with the built
// packs: a dealt hand sorted by group with two cards raised, a group on the
// table, four seats with names and credits and one running turn timer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "apps/client/ClientBindings.h"
#include "common/context/ClientSetup.h"
#include "common/format/CardHelper.h"
#include "games/tienlen/models/TienlenGiftModel.h"
#include "games/tienlen/views/mobile/TienLenCardPictures.h"
#include "games/tienlen/views/panels/MobileTienlenGiftInGameView.h"
#include "platform/assets/AssetPack.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PackSprites.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Surface.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/support/ContentTheme.h"
#include "tests/support/GoldenPicture.h"
#include "tests/support/PackSpine.h"

namespace quorva::games::tienlen::testing {
namespace {

// Theme and templates are read from the source tree at run time, so the tests need it to be
// present.
const std::filesystem::path kSource = QUORVA_SOURCE_DIR;

// Reads the whole file into memory and hands the bytes to the pack. A missing file gives an empty
// buffer rather than an error here. A failed load is reported with its reason but does not stop
// the test, and the empty pointer is returned.
std::shared_ptr<assets::AssetPack> builtPack(const std::string& name) {
    std::ifstream in(std::filesystem::path(QUORVA_PACK_DIR) / (name + ".qpak"), std::ios::binary);
    assets::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    auto pack = assets::AssetPack::load(std::move(bytes), &why);
    EXPECT_TRUE(pack) << name << ": " << why;
    return pack;
}

// The shipped table template built with the client's classes, the built
// packs and the theme's fonts, on an off-screen window.
struct TienLenTableScreen : ::testing::Test {
    // The size matches the canvas size set in SetUp(), so the table is drawn at its full screen
    // size.
    std::unique_ptr<render::OffscreenSurface> surface = render::OffscreenSurface::create(1280, 720);
    std::unique_ptr<render::FontLibrary> fonts = render::FontLibrary::create();
    // Refers to the font library, so it is declared after it and filled only once the fonts are
    // loaded.
    std::unique_ptr<render::TtfTextMeasurer> measurer;
    std::vector<std::shared_ptr<assets::AssetPack>> packs{builtPack("tienlen"), builtPack("common"),
                                                          builtPack("main"), builtPack("builtin")};
    // Asks for the pack list through a function that captures this fixture; packs is declared
    // first and is therefore complete by then.
    render::PackSprites sprites{[this] { return packs; }};
    std::shared_ptr<common::ClientSetup> setup = client::MakeClientSetup();
    // Keeps the address of sprites and uses the classes of setup, so both are declared before it
    // and destroyed after it.
    std::unique_ptr<ui::TemplateLibrary> library;
    engine::ManualClock clock;
    engine::Scene scene{clock};
    // Belongs to the scene; null until SetUp() has built the template.
    engine::GameObject* screen = nullptr;

    void SetUp() override {
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use these
        // members unchecked.
        ASSERT_TRUE(surface && fonts);
        fonts->addDefaultFonts();
        const auto theme = ::quorva::testing::contentTheme(kSource / "content");
        for (const ui::FontFile& f : theme->fonts()) {
            fonts->addFile(f.family, f.bold, false, f.path);
        }
        measurer = std::make_unique<render::TtfTextMeasurer>(*fonts);
        // The default is global and takes a raw pointer. It is set before the template is built,
        // so texts created from here on are measured with the loaded fonts; TearDown() must undo
        // it.
        ui::setDefaultTextMeasurer(measurer.get());
        library = std::make_unique<ui::TemplateLibrary>(setup->classes(), &sprites);
        library->setTheme(theme);
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print the entries that came back.
        ASSERT_EQ(library->addFolder(kSource / "content/packs/tienlen/templates/RoomView/Prefabs"),
                  std::vector<std::string>{});
        engine::GameObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        // The card pictures are attached to the canvas, above the screen, before any part of the
        // table exists.
        canvas.addComponent(
            std::make_unique<common::CardHelper>(TienLenCardPictures::Load(sprites)));
        std::string error;
        screen = library->instantiate(scene, "TienLenGamePrefab", &canvas, &error);
        ASSERT_NE(screen, nullptr) << error;
    }
    // Runs before the members are destroyed. Without it the global default would point to a
    // measurer that is gone.
    void TearDown() override { ui::setDefaultTextMeasurer(nullptr); }
};

TEST_F(TienLenTableScreen, DealtTableDrawsWithLegibleCardFaces) {
    auto* view = screen->getComponent<TienLenMobileView>();
    ASSERT_NE(view, nullptr);
    // The code below indexes four slots, so a template with another number must end the test here.
    ASSERT_EQ(view->Slots.size(), 4U);

    auto game = std::make_shared<TienLenGameModel>();
    game->dispatcher = std::make_shared<ioc::EventDispatcher>();
    auto me = std::make_shared<common::MainUserModel>();
    // User and game share one dispatcher in this test.
    me->dispatcher = game->dispatcher;
    auto user = std::make_shared<protocol::UserItem>();
    user->UserKey = "me";
    me->UserItem(user);
    auto cards = std::make_shared<CardModel>();
    view->cardModel = cards;
    view->GameModel(game);
    view->MainUserModel(me);
    game->GameState(2);
    const char* names[] = {"me", "Mira", "Tomas", "Linh"};
    const std::int64_t credits[] = {1250000, 830500, 2400000, 96000};
    for (int s = 0; s < 4; ++s) {
        auto record = std::make_shared<protocol::tienlen::PlayerItem>();
        record->UserKey = names[s];
        record->UserName = names[s];
        record->BuyInCredit = credits[s];
        record->HoldCredit = credits[s];
        record->isOnGame = true;
        record->isOnLine = true;
        record->RemainCards = 13;
        record->ThinkingTime = 22;
        // Only seat 1 gets time left, 16 of its 22, which is what makes its timer the one that
        // runs.
        record->RemainTime = s == 1 ? 16 : 0;  // Mira is thinking
        auto model = std::make_shared<TienLenPlayerModel>();
        model->PlayerItem(record);
        game->UpdatePlayer(s, model);
        // Seat s feeds slot s directly. That fits because "me" sits in seat 0, where the view's
        // mapping changes nothing.
        view->Slots[static_cast<std::size_t>(s)]->UpdatePlayer(model.get());
    }
    cards->PrivateCards(cardsOf({30, 41, 42, 52, 60, 61, 72, 83, 93, 101, 113, 140, 153}));
    // The cards are built first, then sorted, then two are raised, so the picture shows the raised
    // pair within a sorted hand.
    view->CreateOwnCards();
    view->SortCardClicked();
    ASSERT_EQ(view->Cards.size(), 13U);
    view->Cards[3]->Select();
    view->Cards[4]->Select();
    // The number must match the ids below, since each card takes the next position from this list.
    const auto positions = view->GetCardInTablePosition(3);
    int i = 0;
    for (int id : {90, 100, 110}) {
        engine::GameObject* card = view->CreateCard(id, 1);
        card->setParent(view->CardPlaceHolder.get(), false);
        // Set after the card has its new parent, because a local position is relative to the
        // parent.
        card->setLocalPosition(positions[static_cast<std::size_t>(i++)]);
        // Listing the cards as the last move makes them the table's cards for the view, not just
        // pictures lying there.
        view->_prevMoveCards.emplace_back(*card);
    }

    // Every card shows its own face.
    for (const auto& card : view->Cards) {
        const auto& face = card->gameObject().getComponent<ui::Image>()->sprite();
        // Fatal, because the next check reads the sprite's name.
        ASSERT_NE(face, nullptr);
        // Card 30 must carry "Card_30". Comparing names catches swapped faces without looking at
        // pixels.
        EXPECT_EQ(face->name, "Card_" + std::to_string(card->CardValue->id));
    }
    // Shows that the two Select() calls reached the model as well as the view.
    EXPECT_EQ(cards->SelectedCards().size(), 2U);
    EXPECT_TRUE(view->Slots[1]->IsCounting());
    EXPECT_EQ(view->Slots[2]->NameText->text(), "Tomas");
    EXPECT_NE(view->Slots[2]->PlayerAvatar->sprite(), nullptr)
        << "the stand-in picture until the avatar loads";

    render::SceneRenderer renderer(*surface, *fonts);
    // The canvases are fitted to the surface first, then two frames run so that layout can follow
    // the new size, and only then is the scene drawn.
    renderer.fitCanvases(scene);
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    renderer.render(scene);
    // The picture is written two folders above the packs; the checks on content are the ones made
    // before it.
    const image::Image shot = render::toImage(surface->readPixels());
    ::quorva::testing::writePicture(
        std::filesystem::path(QUORVA_PACK_DIR) / "../../tienlen_table.png", shot);
}

// The in-game gift panel drawn open over the table: each list's rows stand
// side by side, each of its own width, inside the panel.
TEST_F(TienLenTableScreen, TheInGameGiftPanelDrawsItsRowsSideBySide) {
    auto* panel = screen->getComponentInChildren<MobileTienlenGiftInGameView>(true);
    ASSERT_NE(panel, nullptr);

    const auto gift = [](const char* id, std::int64_t price, bool vip) {
        protocol::tienlen::TienLenGiftItem g;
        g.GiftID = id;
        g.Price = price;
        g.VipOnly = vip;
        return g;
    };
    auto gifts = std::make_shared<TienlenGiftModel>();
    // Each list gets at least two gifts, so there is always a neighbour to measure against. Widths
    // may differ between rows, which is why the check below works with each row's own width.
    gifts->QuickGiftList({gift("gift_heart", 500, false), gift("Poison", 1500, false),
                          gift("gift_rose", 2000, false)});
    gifts->StayGiftList({gift("gift_rose", 2000, false), gift("gift_heart", 800, false)});
    gifts->VipGiftList({gift("vip_crown", 1000000, true), gift("vip_crown", 2000000, true)});
    gifts->UserKey("u-2");
    gifts->UserName("Mira");
    panel->GiftModel = std::shared_ptr<ITienlenGiftModel>(gifts);
    panel->SpineModel = std::shared_ptr<common::ISpineModel>(
        std::make_shared<::quorva::testing::PackSpine>(kSource / "content"));
    render::SceneRenderer renderer(*surface, *fonts);
    renderer.fitCanvases(scene);
    // The panel is filled after the canvas has its size, and its rows get four more frames to be
    // laid out before they are measured.
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    panel->Init();
    panel->UpdateData();
    engine::runFrames(scene, clock, 1.0 / 60, 4);

    const auto* box = panel->GiftPanel->getComponent<ui::RectTransform>();
    // Takes the box's position as its middle: a width of 400 at x = 640 reaches from 440 to 840.
    const float left = box->gameObject().position().x - box->width() / 2;
    const float right = box->gameObject().position().x + box->width() / 2;
    for (ui::ScrollArea* list :
         {panel->QuickGiftScroll.get(), panel->StayGiftScroll.get(), panel->VipGiftScroll.get()}) {
        const engine::GameObject& content = list->content()->gameObject();
        // With fewer than two rows the check for overlap would pass without testing anything.
        ASSERT_GE(content.childCount(), 2U) << list->gameObject().name();
        // Starting at the panel's left edge makes the first row's check a check against the panel.
        float end = left;
        for (std::size_t i = 0; i < content.childCount(); ++i) {
            const engine::GameObject& row = *content.child(i);
            const auto* rect = row.getComponent<ui::RectTransform>();
            const float x = row.position().x;
            // Rows squeezed to almost no width could not overlap, so a minimum width is asked for
            // as well.
            EXPECT_GT(rect->width(), 40.0F) << list->gameObject().name() << " row " << i;
            // The left edge is the position minus the part of the width before the pivot. A row
            // 100 wide at x = 150 with pivot 0.5 covers 100 to 200, so the next may start at 199.5
            // or later; the half unit absorbs rounding.
            EXPECT_GE(x - rect->width() * rect->pivot().x, end - 0.5F)
                << list->gameObject().name() << " row " << i << " overlaps the one before";
            end = x + rect->width() * (1 - rect->pivot().x);
        }
        // As the rows run from left to right, the last one's right edge is the end of the whole
        // list.
        EXPECT_LE(end, right) << list->gameObject().name() << ": its rows leave the panel";
    }

    // Drawn after the measurements, so a row that overlaps or sticks out still leaves a picture to
    // look at, while a list with too few rows ends the test before this point.
    renderer.render(scene);
    const image::Image shot = render::toImage(surface->readPixels());
    ::quorva::testing::writePicture(
        std::filesystem::path(QUORVA_PACK_DIR) / "../../tienlen_gift_panel.png", shot);
}

}  // namespace
}  // namespace quorva::games::tienlen::testing
