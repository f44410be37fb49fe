/*
 * Drives the bet and move balloons of a dice table frame by frame and reads back which texts are
 * up and where they stand. Each test builds a scene with eight sources, feeds bets or moves to the
 * view and then steps the clock; balloons on show sit under Used and spent ones go back to Pool.
 * Balloons for one box queue half a second apart, while those for different boxes show side by
 * side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/dice/views/MobileDiceBallonAction/MobileDiceBallonActionView.h"
#include "platform/ui/Graphic.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::games::dice {
namespace {

using V = MobileDiceBallonActionView;

// Eight sources 100 units apart at height 300, a balloon template with a text.
struct Balloons : ui::testing::UiScene {
    engine::GameObject& root = box(canvas, "Balloons", {0, 0, 800, 600}, false);
    V& view = root.addComponent<V>();

    Balloons() {
        view.Pool = &box(root, "Pool", {0, 0, 1, 1}, false);
        view.Used = &box(root, "Used", {0, 0, 1, 1}, false);
        auto& balloon = box(root, "Balloon", {0, 0, 80, 30}, false);
        box(balloon, "Text", {0, 0, 80, 30}, false).addComponent<ui::Text>();
        view.PrefabItem = &balloon;
        // Listed in box code order, so index i is box i + 1: Small is 7 and stands at x 600, Big
        // is 8 at x 700.
        engine::Ref<DiceBallonActionVO>* sources[] = {&view.Dice_1,     &view.Dice_2,  &view.Dice_3,
                                                      &view.Dice_4,     &view.Dice_5,  &view.Dice_6,
                                                      &view.Dice_Small, &view.Dice_Big};
        for (int i = 0; i < 8; ++i) {
            *sources[i] = &box(root, "Source", {100.0f * i, 300, 1, 1}, false)
                               .addComponent<DiceBallonActionVO>();
        }
        // Comes last, once the pool, the template and the eight sources are in place.
        view.Init();
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < view.Used->childCount(); ++i) {
            out.push_back(view.Used->child(i)->getComponentInChildren<ui::Text>(true)->text());
        }
        return out;
    }
    float y(std::size_t i) const { return view.Used->child(i)->position().y; }
    float sourceY(int box) const { return view.DicePosDict[box]->gameObject().position().y; }
};

BetItem bet(const char* who, std::uint8_t on, std::int64_t amount) {
    BetItem b;
    b.UserName = std::string(who);
    b.BetOn = on;
    b.Amount = amount;
    return b;
}

TEST(MobileDiceBallonActionView, ABurstOnOneBoxShowsHalfASecondApartAndRises) {
    Balloons b;
    b.view.OnBet(bet("ann", 8, 1500));
    b.view.OnBet(bet("<b>bo</b>", 8, 20));
    b.view.OnBet(bet("cy", 8, 3));
    EXPECT_EQ(b.shown(), (std::vector<std::string>{"ann <color=#00FF00>B</color> 1.5k"}));
    // 31 frames of 1/60 s just pass the half second at which the second queued balloon is due.
    b.frame(31);  // 0.52 s
    EXPECT_EQ(b.shown().size(), 2u);
    EXPECT_EQ(b.shown()[1], "&lt;b&gt;bo&lt;/b&gt; <color=#00FF00>B</color> 20");
    EXPECT_NEAR(b.y(0), b.sourceY(8) + 100, 0.01);
    b.frame(30);  // 1.02 s: the first is gone and the third took its place
    EXPECT_EQ(b.shown().size(), 2u);
    EXPECT_EQ(b.shown()[1], "cy <color=#00FF00>B</color> 3");
    EXPECT_EQ(b.view.Pool->childCount(), 0u);
    // By 2.02 s the third has run out too. Two objects served three bets, as the third took over
    // the one the first gave back.
    b.frame(60);
    EXPECT_TRUE(b.shown().empty());
    EXPECT_EQ(b.view.Pool->childCount(), 2u) << "only the largest number shown at once is made";
}

TEST(MobileDiceBallonActionView, MiddleRowSinksAMoveShowsOverItsTargetAndBadBoxesShowNothing) {
    Balloons b;
    b.view.OnBet(bet("ann", 5, 10));
    MoveItem m;
    m.UserName = std::string("bo");
    m.MoveFrom = 7;
    m.MoveTo = 8;
    m.Amount = 2000000;
    // The move belongs to box 8 and the bet to box 5, so neither waits for the other. Box 9 lies
    // outside 1 to 8 and adds no text.
    b.view.OnMove(m);
    b.view.OnBet(bet("x", 9, 10));
    EXPECT_EQ(b.shown(), (std::vector<std::string>{"ann <color=#00FF00>B</color> 10",
                                                   "bo <color=#FF0000>M</color> 2M"}));
    // The sources share one height, so x tells them apart: 700 for the target, where the start box
    // 7 would give 600.
    EXPECT_FLOAT_EQ(b.view.Used->child(1)->position().x,
                    b.view.DicePosDict[8]->gameObject().position().x);
    b.frame(31);
    EXPECT_NEAR(b.y(0), b.sourceY(5) - 100, 0.01);
}

}  // namespace
}  // namespace quorva::games::dice
