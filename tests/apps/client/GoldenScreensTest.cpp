// The client's screens drawn off screen at 1280x720 with the built packs, the theme and its
// fonts, against their golden pictures (see tests/support/GoldenPicture.h; regenerate on
// purpose with QUORVA_UPDATE_GOLDEN=1).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "apps/client/ClientBindings.h"
#include "common/context/ClientSetup.h"
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusCardView.h"
#include "games/slots/views/MobileSlotDoubleDown/MobileSlotDoubleDownView.h"
#include "platform/anim/SkeletonData.h"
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
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/support/ContentTheme.h"
#include "tests/support/GoldenPicture.h"

namespace quorva::client {
namespace {

// Draws screens into an off-screen surface and compares the pixels with stored pictures. A Stage
// gathers surface, fonts, packs, templates and scene; its shoot makes one template, lets the
// case's callback fill it, runs two fixed frames and reads the pixels back. While it lives, a
// Stage holds the default text measurer and the pointer to the current stage, and it clears both
// when it goes, so only one may exist at a time. The second test plants small faults in the dice
// table and expects a mismatch, which checks the comparison itself.
const std::filesystem::path kSource = QUORVA_SOURCE_DIR;

// The name is the file's without its extension: "main" reads main.qpak. A pack that does not load
// fails the test with its path and the reason, but the null pointer is still returned and the run
// goes on.
std::shared_ptr<assets::AssetPack> builtPack(const std::string& name) {
    const auto path = std::filesystem::path(QUORVA_PACK_DIR) / (name + ".qpak");
    std::ifstream in(path, std::ios::binary);
    assets::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    auto pack = assets::AssetPack::load(std::move(bytes), &why);
    EXPECT_TRUE(pack) << path << ": " << why;
    return pack;
}

// Declared ahead because the pointer below must exist before Stage, whose constructor and
// destructor assign it.
struct Stage;
// The stage being drawn, for screens whose preparation makes built-in objects.
Stage* current = nullptr;

// What the client draws with: the packs' sprites, the theme and its fonts, the real measurer.
struct Stage {
    // Can be null, so the tests assert it after building a Stage and before calling shoot, which
    // dereferences it. The members below are initialised in the order they are declared, and
    // several use earlier ones.
    std::unique_ptr<render::Surface> surface = render::OffscreenSurface::create(1280, 720);
    std::unique_ptr<render::FontLibrary> fonts = render::FontLibrary::create();
    // Stays null until the constructor has added the fonts, because it is built on the filled font
    // library.
    std::unique_ptr<render::TtfTextMeasurer> measurer;
    // Packs are listed by name, so a case whose sprites come from another pack needs that pack
    // added here.
    std::vector<std::shared_ptr<assets::AssetPack>> packs{builtPack("main"),    builtPack("common"),
                                                          builtPack("builtin"), builtPack("bank"),
                                                          builtPack("dice"),    builtPack("slots")};
    // Captures this, and the pointer to the current stage refers to the same object, so a Stage
    // must stay where it was built and not be moved.
    render::PackSprites sprites{[this] { return packs; }};
    std::shared_ptr<common::ClientSetup> setup = MakeClientSetup();
    ui::TemplateLibrary library{setup->classes(), &sprites};
    // Time moves in the steps shoot asks for and not with the wall clock, so a slow machine draws
    // the same picture.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    // A reference into the scene, so it has to be declared after it. Every screen is hung below
    // this object.
    engine::GameObject& canvas = scene.createObject("Canvas");

    // The folder is a parameter because the mobile and browser folders both have a ConnectPrefab
    // and a LoginPrefab. Loading just one of the two makes it plain which screen a name means.
    explicit Stage(const char* screens = "content/packs/main/templates/MobileView/Prefabs") {
        fonts->addDefaultFonts();
        const auto theme = ::quorva::testing::contentTheme(kSource / "content");
        for (const ui::FontFile& f : theme->fonts()) {
            fonts->addFile(f.family, f.bold, false, f.path);
        }
        measurer = std::make_unique<render::TtfTextMeasurer>(*fonts);
        // Shared by all text in the process, so it is set before any screen is made and taken back
        // in the destructor.
        ui::setDefaultTextMeasurer(measurer.get());
        library.setTheme(theme);
        for (const char* folder : {screens, "content/builtin/MobileView",
                                   "content/packs/bank/templates/MobileView/Prefabs",
                                   "content/packs/bank/templates/BrowserView/Prefabs"}) {
            EXPECT_EQ(library.addFolder(kSource / folder), std::vector<std::string>{});
        }
        // Holds the die that the gamble case makes while it prepares its screen; no case names
        // this folder itself.
        EXPECT_EQ(library.addFolder(kSource / "content/resources/Prefabs/Dice3D"),
                  std::vector<std::string>{});
        // The same size as the surface above; change both together, and the golden pictures with
        // them.
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        current = this;
    }
    // The body of a destructor runs before the members are destroyed, so the default measurer is
    // cleared while the object it points to still exists.
    ~Stage() {
        ui::setDefaultTextMeasurer(nullptr);
        current = nullptr;
    }

    // The order matters: the callback fills the screen before the canvases are fitted and the
    // frames run, so that both work on the final texts and visibility.
    image::Image shoot(const std::string& name,
                       const std::function<void(engine::GameObject&)>& prepare) {
        std::string error;
        engine::GameObject* screen = library.instantiate(scene, name, &canvas, &error);
        // A screen that cannot be made fails the test here, yet the bare canvas is still drawn, so
        // a failed comparison usually follows. Read this message first.
        EXPECT_NE(screen, nullptr) << error;
        if (screen != nullptr) {
            prepare(*screen);
        }
        render::SceneRenderer renderer(*surface, *fonts);
        renderer.setSpriteSource(&sprites);
        renderer.fitCanvases(scene);
        // A fixed number of frames of fixed length leaves animations, such as the gambler's, at
        // the same point on every run.
        engine::runFrames(scene, clock, 1.0 / 60, 2);
        renderer.render(scene);
        return render::toImage(surface->readPixels());
    }
};

// Follows a path of child names: "Panel/Cash/TxtCash" goes through Panel and Cash to TxtCash. A
// missing step gives null, and an empty path gives the root.
engine::GameObject* childAt(engine::GameObject& root, const std::string& path) {
    engine::GameObject* at = &root;
    std::string rest = path;
    while (at != nullptr && !rest.empty()) {
        const auto slash = rest.find('/');
        // On the last name there is no slash, and substr(0, npos) takes all that is left.
        at = at->findChild(rest.substr(0, slash));
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    }
    return at;
}

// The object at the path must carry a ui::Text. A wrong path fails the test, but the ASSERT leaves
// only this function, so the caller goes on with its next label.
void setText(engine::GameObject& root, const char* path, const char* text) {
    engine::GameObject* at = childAt(root, path);
    ASSERT_NE(at, nullptr) << path;
    at->getComponent<ui::Text>()->setText(text);
}

const char* const kDiceScreens = "content/packs/dice/templates/DiceView/Prefabs";

// The dice table in betting: stakes on three boxes, the player's own on Big.
void diceTable(engine::GameObject& s) {
    // Both tests draw the table from these values, and dice_table.png was made with them, so a
    // changed text here needs a new golden picture.
    setText(s, "Header/Center/GameId", "#01204");
    setText(s, "Header/Center/Log", "Mira <color=#00FF00>bets</color> 250k on 3");
    setText(s, "Header/House/Money", "900M");
    setText(s, "Header/Player/DealerName", "No dealer...");
    s.findChild("Header")->findChild("Center")->findChild("BtnDeal")->setActive(false);
    setText(s, "Boxes/Box3/MoneyBet", "250k");
    setText(s, "Boxes/Box7/MoneyBet", "1.2M");
    setText(s, "Boxes/Box8/MoneyBet", "3.7M");
    setText(s, "Bottom/Balance/Value", "6,300,000");
    setText(s, "Bottom/BtnBet/Choice", "B");
    setText(s, "Bottom/BtnMove/Choice", "S > B");
    setText(s, "Bottom/BtnCurrentPercent/Label", "30%");
    // The same amount as the stake on Box8. This is the label the second test recolours.
    setText(s, "Bottom/Totals/Bet", "3.7M");
    s.findChild("Bottom")->findChild("BtnPlay")->setActive(false);
}

TEST(GoldenScreens, TheStyledScreensLookAsTheirGoldenPictures) {
    // golden names both the picture file and the trace of a failure. folder comes last with a
    // default, so that cases from the main pack's mobile folder can leave it out.
    struct Case {
        const char* golden;
        const char* screen;
        std::function<void(engine::GameObject&)> prepare;
        const char* folder = "content/packs/main/templates/MobileView/Prefabs";
    };
    const char* browser = "content/packs/main/templates/WebglView/Prefabs";
    const Case cases[] = {
        {"terms", "ConnectPrefab", [](engine::GameObject&) {}},
        // On this platform the social and platform sign-ins are hidden.
        {"login", "LoginPrefab",
         [](engine::GameObject& s) {
             for (const char* b : {"FaceBook", "GoogleLogin", "AppleLogin"}) {
                 s.findChild("Form")->findChild(b)->setActive(false);
             }
             s.findChild("Cover")->setActive(false);
         }},
        {"login_error", "LoginErrorPrefab",
         [](engine::GameObject& s) {
             setText(s, "ErrorText", "Login failed: the password does not match this account.");
         }},
        {"message_box", "MessagePrefab",
         [](engine::GameObject& s) {
             setText(s, "Box/Panel/TitleText", "Daily bonus");
             setText(s, "Box/Panel/MessageText", "Come back tomorrow for another gift.");
             setText(s, "Box/Panel/Value/ValueText", "5,000");
         }},
        {"lobby_ready", "TopBarPrefab", [](engine::GameObject&) {}},
        {"connect_fail", "ConnectFailPrefab",
         [](engine::GameObject& s) {
             setText(s, "Panel/ErrorText", "The configuration host did not answer.");
         }},
        {"bank_give", "BankGivePrefab",
         [](engine::GameObject& s) {
             setText(s, "Panel/TxtTittle", "Give to Mira");
             setText(s, "Panel/TxtValue", "275");
             for (const char* d : {"TxtCoinDetail", "TxtGemDetail"}) {
                 s.findChild("Panel")->findChild(d)->setActive(false);
             }
         }},
        {"bank_screen", "BankPrefab",
         [](engine::GameObject& s) {
             setText(s, "Panel/TxtUserName", "guest-local");
             setText(s, "Panel/Cash/TxtCash", "4,201,500,000");
             setText(s, "Panel/Saving/TxtSaving", "600,000,000");
             // The sum of the two amounts above: 4,201,500,000 + 600,000,000 = 4,801,500,000.
             setText(s, "Panel/TxtMoney", "4,801,500,000");
             setText(s, "Panel/ResetVip/Text", "Reset 1mil (600)");
             s.findChild("Panel")->findChild("Cover")->setActive(false);
         }},
        {"browser_connect", "ConnectPrefab", [](engine::GameObject&) {}, browser},
        {"browser_login", "LoginPrefab",
         [](engine::GameObject& s) {
             s.findChild("Cover")->setActive(false);
             setText(s, "Form/ErrorText", "Login failed: the password does not match.");
         },
         browser},
        {"browser_disconnected", "DisconnectedPrefab", [](engine::GameObject&) {}, browser},
        {"dice_table", "MobileDiceGamePrefab", &diceTable, kDiceScreens},
    };
    const char* slots = "content/packs/slots/templates/SlotView/Prefabs";
    const Case slotCases[] = {
        // The cards after the reveal: every face shown, all but the matches 3, 8 and 12 dimmed.
        {"slot_bonus_cards", "BonusCardPrefab",
         [](engine::GameObject& s) {
             auto* view = s.getComponent<games::slots::MobileSlotBonusCardView>();
             ASSERT_NE(view, nullptr);
             // One face for each card, in the order of CardList. The matching cards are at indexes
             // 2, 7 and 11, and all three show Bonus_10.
             const ui::SpritePtr faces[] = {view->Bonus_5,    view->Bonus_7,  view->Bonus_10,
                                            view->Bonus_11,   view->Bonus_15, view->Bonus_20,
                                            view->Bonus_Wild, view->Bonus_10, view->Bonus_5,
                                            view->Bonus_7,    view->Bonus_15, view->Bonus_10};
             // The loop runs over the view's cards, so faces needs at least as many entries as the
             // template has cards.
             for (std::size_t k = 0; k < view->CardList.size(); ++k) {
                 auto& card = view->CardList[k]->gameObject();
                 card.getComponent<ui::Image>()->setSprite(faces[k]);
                 // Indexes start at 0, so 2, 7 and 11 are cards 3, 8 and 12; these stay clear
                 // while Blur is switched on for the others.
                 card.findChild("Blur")->setActive(k != 2 && k != 7 && k != 11);
             }
             s.getComponent<ui::CanvasGroup>()->setAlpha(1);
         },
         slots},
        // The gamble's outcome: Big called and thrown 5-4-6, the character cheering.
        {"slot_gamble_outcome", "DoubleDownPrefab",
         [](engine::GameObject& s) {
             auto* view = s.getComponent<games::slots::MobileSlotDoubleDownView>();
             ASSERT_NE(view, nullptr);
             // Read from the source tree, unlike the sprites, which come from the built packs.
             std::ifstream in(kSource /
                              "content/packs/slots/skeletons/slot_gambler_SkeletonData.json");
             const std::string text{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
             view->Skel->setSkeletonData(anim::SkeletonData::parse(text, "slot_gambler"));
             // Needs the skeleton data set just before, and the animation is chosen after it.
             view->Skel->initialize(true);
             view->Skel->setAnimation(0, "crying", true);
             const std::pair<engine::GameObject*, const char*> dice[] = {
                 {view->DiceParent_1.get(), "dice/5"},
                 {view->DiceParent_2.get(), "dice/4"},
                 {view->DiceParent_3.get(), "dice/6"}};
             for (const auto& [place, face] : dice) {
                 std::string error;
                 // The callback is handed only the screen, so it reaches the template library
                 // through the current stage. Each die is hung below its own place in the view.
                 auto* die = current->library.instantiate(*s.scene(), "Dice3D", place, &error);
                 ASSERT_NE(die, nullptr) << error;
                 // All three dice are the same template; the sprite alone tells 5, 4 and 6 apart.
                 die->getComponent<ui::Image>()->setSprite(current->sprites.sprite(face));
             }
             view->BallonChatObj->setActive(true);
             view->TxtBallon->setText("Big");
             view->SmallBlur->setActive(true);
             view->ChickenBlur->setActive(true);
             view->CurrentWinText->setText("160,000");
             view->TitleText->setText("Double or Nothing");
             view->TxtRate->setText("2x");
             setText(s, "Panel/Win/Value", "160,000");
         },
         slots},
    };
    // Joins the two arrays by pointer, so that the cases, with their callbacks, are not copied.
    // Both arrays outlive the loop.
    std::vector<const Case*> all;
    for (const Case& c : cases) {
        all.push_back(&c);
    }
    for (const Case& c : slotCases) {
        all.push_back(&c);
    }
    for (const Case* each : all) {
        const Case& c = *each;
        SCOPED_TRACE(c.golden);
        // Each case builds and drops its own stage, so nothing set for one screen shows in the
        // next.
        Stage stage(c.folder);
        // Without a surface no case can be drawn, so this ends the whole test, while a picture
        // that differs fails only its own case.
        ASSERT_TRUE(stage.surface && stage.fonts);
        const image::Image shot = stage.shoot(c.screen, c.prepare);
        EXPECT_TRUE(::quorva::testing::matchesGolden(
            shot, kSource / "tests/apps/client/golden" / (std::string(c.golden) + ".png")));
    }
}

// Faults too small for the count of differing pixels: one short label gone or
// a total in another colour. Each leaves a group of differing pixels, so the
// dice table no longer matches its golden picture.
TEST(GoldenScreens, AMissingOrRecolouredSmallLabelDoesNotMatch) {
    // The picture the first test compares with, so the two tests must keep drawing the same table.
    const auto golden =
        ::quorva::testing::readPicture(kSource / "tests/apps/client/golden/dice_table.png");
    ASSERT_TRUE(golden);
    // Returns a callback that switches off the object at the path. It keeps only the pointer,
    // which is fine for the string literals passed below.
    const auto hide = [](const char* path) {
        return [path](engine::GameObject& s) {
            auto* label = childAt(s, path);
            ASSERT_NE(label, nullptr) << path;
            label->setActive(false);
        };
    };
    struct Row {
        const char* name;
        std::function<void(engine::GameObject&)> plant;
    };
    const Row rows[] = {
        {"no \"B\"", hide("Bottom/BtnBet/Choice")},
        {"no \"S > B\"", hide("Bottom/BtnMove/Choice")},
        {"the bet total recoloured",
         [](engine::GameObject& s) {
             auto* total = childAt(s, "Bottom/Totals/Bet");
             ASSERT_NE(total, nullptr);
             // The text and its place stay the same; only the colour differs.
             total->getComponent<ui::Text>()->setColor(ui::Color{0.85F, 0.85F, 0.95F, 1.0F});
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Stage stage(kDiceScreens);
        ASSERT_TRUE(stage.surface && stage.fonts);
        const image::Image shot = stage.shoot("MobileDiceGamePrefab", [&](engine::GameObject& s) {
            diceTable(s);
            // Comes after diceTable, so that filling the table cannot undo the planted fault.
            row.plant(s);
        });
        // Rules out a mismatch that comes from the picture's width and not from the planted fault.
        ASSERT_EQ(shot.width, golden->width);
        const auto d = ::quorva::testing::differenceFrom(shot, *golden);
        EXPECT_FALSE(d.matches()) << d.pixels << " pixels differ, the largest group " << d.group
                                  << ", mean " << d.mean;
    }
}

}  // namespace
}  // namespace quorva::client
