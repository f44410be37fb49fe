// The desktop table template drawn off screen at window size with the built
// packs: it carries its chip view, whose pictures bind from the pack, and a
// hand in progress (seats, board, bets and pots) stands legibly on the felt.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/texas/layouts/desktop/DefaultTexasHoldemMainView.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "tests/games/texas/TexasScreenFixture.h"

namespace quorva::games::texas::testing {
namespace {

struct DesktopTableScreen : TexasScreenTest {
    // The base class is built before this member, so its scene already exists when the canvas is
    // created.
    engine::GameObject& canvas = scene.createObject("Canvas");

    DesktopTableScreen() {
        // The canvas below is given the same size as this surface.
        openScreen(1280, 720);
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
    }

    // Throws when the template or its view component is missing, with the library's error in the
    // message, because a reference cannot stand for a failed build.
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
    // Two short frames pass before the chip view and its pictures are read.
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    ASSERT_TRUE(table.chipView);
    auto& chips = *table.chipView;
    EXPECT_TRUE(chips.gameObject().isDescendantOf(table.gameObject()));
    EXPECT_EQ(chips.KeyChipValueSorted.size(), 10U) << "the pack's chip pictures";
    // Chips are placed by seat position, so the chip view needs as many player entries as the
    // table has seats.
    EXPECT_EQ(chips.PlayerObjs.size(), table.ListPlayerObj.size());

    // From here on the test sets the scene for the picture: seats 0, 3 and 6 get a player, a
    // credit and, below, a bet at the same position.
    table.Init();
    table.PlayerSitDown("Mira", "", 0);
    table.PlayersDict[0]->ShowInfo("Mira", 48'500);
    table.PlayerSitDown("Bot Ada", "", 3);
    table.PlayersDict[3]->ShowInfo("Bot Ada", 1'234'567);
    table.PlayerSitDown("Bot Ivo", "", 6);
    table.PlayersDict[6]->ShowInfo("Bot Ivo", 9'000);
    // Three cards are open and the zeros fill the two places not dealt yet.
    table.ShowCenterCard_NoEffect({120, 83, 41, 0, 0});
    table.UpdateMoneyOnTable(1'256'000);
    chips.SetUpChipAtPos(0, 2'500);
    chips.SetUpChipAtPos(3, 50'000);
    chips.SetUpChipAtPos(6, 750);
    chips.SetUpChipAtCenter({1'248'500, 7'250});
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    // The picture is only written out, not compared, so what passes or fails is decided by the
    // checks before the hand is laid out.
    shoot("texas_desktop_table.png");
}

}  // namespace
}  // namespace quorva::games::texas::testing
