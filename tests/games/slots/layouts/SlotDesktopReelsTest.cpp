/*
 * Checks when the desktop reels start and stop, how fast they move and where they land, using a
 * scene clock that advances by frames. StateChange on the view starts a timed sequence, seconds
 * lets it play, and the reel controllers report their velocity, snapping and recorded jumps. Times
 * within a test add up, so a check belongs to the sum of the steps before it. The last test covers
 * the cell text and the reel's list without the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/slots/layouts/desktop/SlotReelCellView.h"
#include "games/slots/layouts/desktop/SlotReelView.h"
#include "games/slots/models/SlotReelModel.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::games::slots {
namespace {

namespace wire = protocol::slots;

// Stop numbers count from 1, so the cell at index 0 has stop 1 and the name "S1".
std::vector<wire::ReelItem> strip(int n) {
    std::vector<wire::ReelItem> out;
    for (int k = 1; k <= n; ++k) {
        wire::ReelItem cell;
        cell.StopNum = k;
        cell.SymbolName = "S" + std::to_string(k);
        out.push_back(cell);
    }
    return out;
}

// Five reels on a stepped clock, strips of 20; reel n's window starts at
// stop 10 + n.
struct DesktopReels : ui::testing::UiScene {
    engine::GameObject& root = box(canvas, "Reels", {0, 0, 800, 600}, false);
    SlotReelView& view = root.addComponent<SlotReelView>();
    std::shared_ptr<SlotReelModel> model = std::make_shared<SlotReelModel>();

    DesktopReels() {
        // Lets the loop fill five separate members by reel number; reel n is at index n - 1.
        engine::Ref<SlotReelController>* reels[] = {&view._slotReel1, &view._slotReel2,
                                                    &view._slotReel3, &view._slotReel4,
                                                    &view._slotReel5};
        VisibleReels visible;
        for (int n = 1; n <= 5; ++n) {
            *reels[n - 1] = &box(root, "R" + std::to_string(n), {0, 0, 100, 450}, false)
                                 .addComponent<SlotReelController>();
            model->AddReelList(n, strip(20));
            auto window = std::make_shared<std::vector<wire::ReelItem>>(strip(20));
            // Removes the first 9 + n cells, and the resize keeps three. Reel 1 loses 10 and shows
            // 11 to 13; reel 5 loses 14 and shows 15 to 17, which still fits in a strip of 20.
            window->erase(window->begin(), window->begin() + 9 + n);
            window->resize(3);
            visible.Reels[static_cast<std::size_t>(n - 1)] = window;
        }
        view.ReelVisibleItem = visible;
        view.ReelModel = model;
        view.vScrollerTweenTime = 1.5f;
        // Runs once the reels, the strips, the windows and the tween time are set.
        view.Init();
    }
    // Converts to whole frames at 60 per second, with 0.5 added to round to the nearest: 0.27 s is
    // 16.2 and gives 16 frames, 4.95 s gives 297.
    void seconds(double s) { frame(static_cast<int>(s * 60 + 0.5)); }
    const SlotReelController& reel(int n) const { return *view.reel(n); }
    // Gives the number of jumps per reel so far, reel 1 first; a 0 means the reel has not been
    // told to stop.
    std::vector<int> jumped() const {
        std::vector<int> out;
        for (int n = 1; n <= 5; ++n) {
            out.push_back(static_cast<int>(reel(n).jumps().size()));
        }
        return out;
    }
};

TEST(SlotReelView, ReelNStartsAtNTimesMinusOneAndAHalfMillionATenthOfASecondApart) {
    DesktopReels r;
    EXPECT_EQ(r.reel(3)._data.size(), 20u);
    r.view.StateChange(1);
    r.seconds(0.27);
    // Reel n starts n tenths of a second after the state change, at -1500000 times n. At 0.27 s
    // reel 2 is running and reel 3 is still at rest. These whole numbers are exact in a float, so
    // plain equality works.
    EXPECT_EQ(r.reel(2).velocity(), -3000000.0f);
    EXPECT_EQ(r.reel(3).velocity(), 0.0f);
    r.seconds(0.05);  // 0.32 s
    EXPECT_EQ(r.reel(3).velocity(), -4500000.0f);
    EXPECT_FALSE(r.reel(3).snapping());
    r.seconds(0.2);
    // The clock is at 0.52 s, just past the fifth reel's start.
    EXPECT_EQ(r.reel(5).velocity(), -7500000.0f);
}

TEST(SlotReelView, ReelNStopsNSecondsAfterTheShowStateOnItsFirstVisibleStopNumber) {
    DesktopReels r;
    r.view.StateChange(1);
    r.seconds(1);
    r.view.StateChange(2);
    // Falls just short of the fifth stop, and the next step of 0.1 s crosses it, which pins that
    // stop between 4.95 and 5.05 s.
    r.seconds(4.95);
    EXPECT_EQ(r.jumped(), (std::vector<int>{1, 1, 1, 1, 0}));
    r.seconds(0.1);
    ASSERT_EQ(r.reel(5).jumps().size(), 1u);
    const auto& jump = r.reel(5).jumps()[0];
    // The jump target is the first visible stop number as it stands: 15 for reel 5 and 11 for reel
    // 1.
    EXPECT_EQ(jump.dataIndex, 15);
    EXPECT_EQ(jump.seconds, 1.5f);
    EXPECT_EQ(jump.easing, r.view.vScrollerTweenType);
    EXPECT_TRUE(r.reel(5).snapping());
    EXPECT_EQ(r.reel(1).jumps()[0].dataIndex, 11);
}

// A spin arriving before the last stop sets the reels moving, and the stops
// still due keep coming.
TEST(SlotReelView, ASpinBeforeTheLastStopDoesNotCancelTheRemainingStops) {
    DesktopReels r;
    r.view.StateChange(2);
    // Reels 1 and 2 have stopped by now; the stops for 3, 4 and 5 are still pending when the spin
    // arrives.
    r.seconds(2.5);
    r.view.StateChange(1);
    r.seconds(0.6);  // 3.1 s
    EXPECT_EQ(r.jumped(), (std::vector<int>{1, 1, 1, 0, 0}));
    // Reel 1 was already stopped and runs again, because the spin began 0.6 s ago. Its jump count
    // stays at 1.
    EXPECT_EQ(r.reel(1).velocity(), -1500000.0f);
    r.seconds(2);
    EXPECT_EQ(r.jumped(), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST(SlotReelView, AReelWithoutVisibleCellsKeepsMovingAndOthersStop) {
    DesktopReels r;
    VisibleReels visible = r.view.ReelVisibleItem;
    // Index 1 is reel 2 with an empty window and index 3 is reel 4 with none at all; both forms
    // must leave the reel without a stop target.
    visible.Reels[1] = std::make_shared<std::vector<wire::ReelItem>>();
    visible.Reels[3] = nullptr;
    r.view.ReelVisibleItem = visible;
    r.view.StateChange(1);
    r.seconds(1);
    // State 9 starts the stops in the same way as state 2.
    r.view.StateChange(9);
    r.seconds(5.1);
    EXPECT_EQ(r.jumped(), (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(r.reel(2).velocity(), -3000000.0f);
    // Reels run from 1 to 5, so these calls lie just outside on either side. No check follows; the
    // test passes if both return normally.
    r.view.Stop(0);
    r.view.Stop(6);
}

TEST(SlotReelCells, ACellReadsNameAndStopNumberAndAnEmptyStripHasNoCells) {
    ui::testing::UiScene s;
    auto& cellObject = ui::testing::UiScene::box(s.canvas, "Cell", {0, 0, 100, 150}, false);
    auto& cell = cellObject.addComponent<SlotReelCellView>();
    cell.testText = &cellObject.addComponent<ui::Text>();
    wire::ReelItem item;
    item.SymbolName = "Seven";
    item.StopNum = 12;
    cell.SetData(item);
    EXPECT_EQ(cell.testText->text(), "Seven (12)");

    auto& reelObject = ui::testing::UiScene::box(s.canvas, "Reel", {0, 0, 100, 450}, false);
    auto& reel = reelObject.addComponent<SlotReelController>();
    auto& list = reelObject.addComponent<ui::Scroller>();
    reel.scroller = &list;
    reel.SlotReelCellPrefab = &cellObject;
    reel.Init();
    // An empty strip is a valid load: the count is 0, and asking for a cell gives null instead of
    // a row.
    reel.Reload({});
    EXPECT_EQ(reel.cellCount(list), 0);
    EXPECT_EQ(reel.cellView(list, 0, 0), nullptr);
    // A second load replaces the empty strip, so the count follows the latest data.
    reel.Reload(strip(4));
    EXPECT_EQ(reel.cellCount(list), 4);
    EXPECT_EQ(reel.cellSize(list, 2), 150.0f);
}

}  // namespace
}  // namespace quorva::games::slots
