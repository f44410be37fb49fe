// The five reels: where a stop lands, the landing after set-up, the dip, and
// the win highlight, on the shipped screen.
#include <cmath>

#include "SlotScreen.h"

namespace quorva::games::slots::testing {
namespace {

// Adds readers for what stands on the reels and what the win highlight covers. Reels are numbered
// from 1, rows from 0 at the top.
struct SlotReels : SlotScreen {
    ReelController& reel(int n) const { return *reelView->Reel(n); }
    // Gives "none" for a row without a tile, so an empty reel can be compared like any other.
    std::vector<std::string> rows(int n) const {
        std::vector<std::string> out;
        for (int pos = 0; pos < 3; ++pos) {
            ScrollCellView* cell = reel(n).GetTileByPosOnReel(pos);
            out.push_back(cell != nullptr ? cell->gameObject().name() : "none");
        }
        return out;
    }
    engine::Vector3 content(int n) const { return reel(n)._Content->gameObject().localPosition(); }
    int shownSkels() const {
        int on = 0;
        for (const auto& s : reelView->winVO->listSkel) {
            on += s->gameObject().activeSelf() ? 1 : 0;
        }
        return on;
    }
    // A covered cell stays active and is only made transparent, which is why the alpha is read
    // here. Rows without a tile are skipped.
    int hiddenCells() const {
        int hidden = 0;
        for (int n = 1; n <= 5; ++n) {
            for (int pos = 0; pos < 3; ++pos) {
                if (auto* cell = reel(n).GetTileByPosOnReel(pos);
                    cell && cell->Img->color().a == 0) {
                    ++hidden;
                }
            }
        }
        return hidden;
    }
};

TEST_F(SlotReels, StopsLandTheStopNumberInTheTopRow) {
    make();
    struct Row {
        int stop;
        std::vector<std::string> shown;
    };
    // Stop numbers start at 1 and tiles at 0, so the top tile is (stop - 1) % 40: stop 40 shows
    // Tile_39 and wraps to Tile_0, and stop 42 shows Tile_1. The rows run in order on the same
    // reel, so the two refused stops must still show what stop 42 left.
    for (const Row& row : std::vector<Row>{
             {1, {"Tile_0", "Tile_1", "Tile_2"}},
             {kStrip, {"Tile_39", "Tile_0", "Tile_1"}},
             {kStrip + 2, {"Tile_1", "Tile_2", "Tile_3"}},  // beyond the strip: modulo
             {0, {"Tile_1", "Tile_2", "Tile_3"}},           // refused: stays
             {-3, {"Tile_1", "Tile_2", "Tile_3"}},
         }) {
        reel(2).StopReel(row.stop, false);
        frame();
        EXPECT_EQ(rows(2), row.shown) << "stop " << row.stop;
    }
    reel(3).StopReel(kStrip, false);
    frame();
    ASSERT_NE(reel(3).GetTileByPosOnReel(2), nullptr);
    EXPECT_EQ(reel(3).GetTileByPosOnReel(2)->gameObject().name(), "Tile_1");
}

TEST_F(SlotReels, IndicesOutsideOneToFourStopReelFive) {
    make();
    // The landing after set-up is over by now, so the rolling seen below comes from SetReelStart
    // alone.
    seconds(1.2);
    for (int index : {0, 6}) {
        reelView->SetReelStart();
        visible->UpdateReels(windowAt(7, kStrip));
        // The view stops on its own window, so the model's new one is handed over before the stop.
        reelView->reelVisibleItem = visible->ReelVisibleItem();
        reelView->StopRollAtReel(index, false);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(reel(n).reelState, ReelController::ReelState::Roll) << index << " reel " << n;
        }
        // Both numbers end at reel 5, and the other four keep rolling.
        EXPECT_EQ(reel(5).reelState, ReelController::ReelState::Stop) << index;
        frame();
        EXPECT_EQ(rows(5), (std::vector<std::string>{"Tile_6", "Tile_7", "Tile_8"}));
    }
}

TEST_F(SlotReels, EveryReelLandsOnItsWindowOneSecondAfterSetUpEvenWhenRolling) {
    make();  // the game screen's set-up sets them rolling
    // 54 frames here and 12 more below lie on either side of the one-second mark.
    seconds(0.9);
    EXPECT_EQ(reel(1).reelState, ReelController::ReelState::Roll);
    seconds(0.2);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(reel(n).reelState, ReelController::ReelState::Stop) << n;
        EXPECT_EQ(rows(n), (std::vector<std::string>{"Tile_0", "Tile_1", "Tile_2"})) << n;
    }
}

TEST_F(SlotReels, TheDipComesOnlyWithTheAnimationAndANewRollEndsIt) {
    make();
    seconds(1.8);  // the landing's bounce is over
    // Stops without the animation, so the content must not move by even a fraction in the ten
    // frames that follow.
    reel(1).StopReel(5, false);
    frame();
    const auto still = content(1);
    for (int i = 0; i < 10; ++i) {
        frame();
        EXPECT_EQ(content(1).y, still.y);
    }
    reel(1).StopReel(9, true);
    // Taken before any frame runs, so this is the rest position to which the bounce has to return.
    const auto before = content(1);
    float swing = 0;
    // Keeps the largest distance over 0.2 s, because the dip may already be on its way back at the
    // last frame.
    for (int i = 0; i < 12; ++i) {
        frame();
        swing = std::max(swing, std::abs(content(1).y - before.y));
    }
    EXPECT_GT(swing, 5.0f);  // it dips and springs back
    // Without this completion a new roll would start from wherever the bounce happened to be.
    reel(1).SetReelStart();  // completes the bounce at once, then rolls
    EXPECT_NEAR(content(1).y, before.y, 0.01);
    EXPECT_EQ(reel(1).reelState, ReelController::ReelState::Roll);
}

TEST_F(SlotReels, TheHighlightCoversTheWinningCellsAndHidingRestoresThem) {
    make();
    seconds(1.2);
    // A win without cells still darkens the background, but shows no animation and hides no cell.
    reelView->ShowWinItem(win(1, 100, {}, 0));
    EXPECT_TRUE(reelView->winVO->BlackBG->activeSelf());
    EXPECT_EQ(shownSkels(), 0);
    EXPECT_EQ(hiddenCells(), 0);

    reelView->ShowWinItem(win(1, 100, {{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(shownSkels(), 3);
    // Each winning cell is hidden while an animation plays in its place, so the two counts go
    // together.
    EXPECT_EQ(hiddenCells(), 3);
    const auto& first = reelView->winVO->listSkel[0];
    ASSERT_TRUE(first->state());
    // At stop 1 the middle row shows strip index 1, which is the second symbol.
    EXPECT_EQ(first->state()->current(0)->animationName(), "slots/lemon");  // stop 1, row 1
    EXPECT_EQ(first->gameObject().localPosition().x, reelView->winVO->GetLocalPos(1, 1).x);

    reelView->ShowWinItem(win(2, 100, {{5, 0}, {5, 2}}));  // the first win's cells come back
    EXPECT_EQ(shownSkels(), 2);
    EXPECT_EQ(hiddenCells(), 2);
    EXPECT_EQ(reel(1).GetTileByPosOnReel(1)->Img->color().a, 1);

    reelView->HideWin();
    // A second call finds nothing left to hide and must change nothing.
    reelView->HideWin();
    EXPECT_FALSE(reelView->winVO->BlackBG->activeSelf());
    EXPECT_EQ(shownSkels(), 0);
    EXPECT_EQ(hiddenCells(), 0);
}

TEST_F(SlotReels, AHighlightStaysInsideWhatTheWinAndTheTemplateHold) {
    make();
    seconds(1.2);
    struct Row {
        const char* what;
        wire::WinItem item;
        int shown;
    };
    // Reels repeat every 5 cells and rows every 3, so the first 15 cells cover each place of the
    // window once and the last five repeat earlier ones.
    std::vector<wire::LocItem> many;
    for (int i = 0; i < 20; ++i) {
        many.push_back({i % 5 + 1, i % 3});
    }
    // The number shown is the smallest of the match count, the cells in the list and the 15
    // animations in the template. An absent list counts as no cells. Nothing is hidden between
    // rows, so each call must also clear the highlight before it.
    for (const Row& row : std::vector<Row>{
             {"match count above the cells", win(1, 1, {{1, 0}, {2, 0}}, 5), 2},
             {"cells above the match count", win(1, 1, {{1, 0}, {2, 0}, {3, 0}}, 1), 1},
             {"more than the animations", win(1, 1, many, 20), 15},
             {"no cell list",
              [] {
                  wire::WinItem w;
                  w.MatchCount = 3;
                  return w;
              }(),
              0},
         }) {
        reelView->ShowWinItem(row.item);
        EXPECT_EQ(shownSkels(), row.shown) << row.what;
    }
}

TEST_F(SlotReels, AShortWindowKeepsTheReelAndAnEmptyStripShowsNothing) {
    make();
    seconds(1.2);
    auto shortWindow = windowAt(9, kStrip);
    // Leaves two cells for reel 2. Its stop is then ignored and the reel keeps rolling, while reel
    // 3, with all three cells, stops as usual.
    shortWindow->Reel2->pop_back();
    visible->UpdateReels(shortWindow);
    reelView->reelVisibleItem = visible->ReelVisibleItem();
    reelView->SetReelStart();
    reelView->StopRollAtReel(2, false);
    EXPECT_EQ(reel(2).reelState, ReelController::ReelState::Roll);
    reelView->StopRollAtReel(3, false);
    EXPECT_EQ(reel(3).reelState, ReelController::ReelState::Stop);

    reel(4).Init({}, 1);
    // Waits past the landing that follows Init, which has no tile to land on here.
    seconds(1.2);
    EXPECT_EQ(rows(4), (std::vector<std::string>{"none", "none", "none"}));
}

}  // namespace
}  // namespace quorva::games::slots::testing
