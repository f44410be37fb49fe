// The desktop chips template drawn off screen at window size with the built
// packs: its chip pictures bind from the pack, and seat stacks and pots of
// assorted sizes stand legibly on the felt.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/texas/layouts/desktop/DefaultTexasHoldemChipView.h"
#include "games/texas/layouts/modern/TexasHoldemChipView.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "tests/games/texas/TexasScreenFixture.h"

namespace quorva::games::texas::testing {
namespace {

// The order matters: the view's list is compared element by element and must be ascending, however
// the pack orders its pictures.
const std::vector<std::int64_t> kPackValues{1, 5, 10, 50, 100, 500, 1000, 5000, 10000, 100000};

struct TexasChipsScreen : TexasScreenTest {
    engine::GameObject& canvas = scene.createObject("Canvas");

    TexasChipsScreen() {
        openScreen(1280, 720);
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        auto& felt = canvas.addComponent<ui::Image>();
        felt.setSprite(sprites->sprite("felts/texas"));
        felt.setType(ui::ImageType::Sliced);
    }

    template <class V>
    V& make(const std::string& name) {
        std::string error;
        engine::GameObject* made = library->instantiate(scene, name, &canvas, &error);
        V* view = made != nullptr ? made->getComponent<V>() : nullptr;
        if (view == nullptr) {
            // Throwing ends the test with the template's name and the library's message. Returning
            // a reference from a null pointer would be undefined behaviour, and the same path
            // catches a template that lacks the expected component.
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
    // The amounts mix small, uneven and huge bets; 0 stands for a seat without a bet.
    const std::int64_t bets[] = {2'500, 500, 0, 50'000'000, 0, 12'345, 0, 750, 100};
    for (int seat = 0; seat < 9; ++seat) {
        // Zero has to be skipped here, because SetUpChipAtPos draws one smallest chip even for an
        // amount of 0.
        if (bets[seat] != 0) {
            chips.SetUpChipAtPos(seat, bets[seat]);
        }
    }
    // The first pot is 12 chips of 100,000 and 4 of 10,000, already over the limit of 15, so the
    // smaller values are never drawn. The second is 5,000, two 1,000 and two 100; the last 50
    // would need a fourth value and is left out.
    chips.SetUpChipAtCenter({1'248'500, 7'250});
    // 50,000,000 would take 500 chips of 100,000, and the stack stops at 15.
    EXPECT_EQ(chips.PlayerChipDict[3].size(), 15U);
    EXPECT_EQ(chips.PlayerChipDict[3][0]->sprite()->name, "chip_100000");
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    shoot("texas_desktop_chips.png");
}

}  // namespace
}  // namespace quorva::games::texas::testing
