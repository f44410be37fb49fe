#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::ui {
namespace {

using testing::UiScene;

// A 200x120 viewport "List" with a content rectangle and a hidden row template "Row" (50 high).
struct ListScene : UiScene {
    engine::GameObject& list = box(canvas, "List", {0, 0, 200, 120});
    ScrollArea& area = list.addComponent<ScrollArea>();
    engine::GameObject& content = list.createChild("Content");
    engine::GameObject& row = box(canvas, "Row", {0, 0, 200, 50});

    ListScene() {
        list.addComponent<RectMask>();
        RectTransform& c = RectTransform::of(content);
        c.setAnchorMin({0, 1});
        c.setAnchorMax({1, 1});
        c.setPivot({0.5F, 1});
        c.setSizeDelta({0, 0});
        c.setAnchoredPosition({0, 0});
        area.setContent(&c);
        area.setInertia(false);
        row.addComponent<Text>();
        row.setActive(false);
    }
    // A list of `count` rows `height` high, `spacing` apart, shown once.
    ListView& rowsOf(int count, float height, float spacing = 0) {
        RectTransform::of(row).setSizeDelta({200, height});
        auto& list = this->list.addComponent<ListView>();
        list.setRowTemplate("Row", &row);
        list.defaultItemHeight = height;
        list.spacing = spacing;
        list.init(count, [](ListView& l, int) { return l.newItem("Row"); });
        frame();
        return list;
    }
    int liveRows() const {
        int n = 0;
        for (std::size_t i = 0; i < content.childCount(); ++i) {
            n += content.child(i)->activeSelf() ? 1 : 0;
        }
        return n;
    }
};

std::vector<int> shownIndexes(const ListView& list) {
    std::vector<int> out;
    for (int i = 0; i < list.shownCount(); ++i) {
        out.push_back(list.shownAt(i)->index());
    }
    return out;
}

TEST(ListView, ShowsOnlyVisibleRowsReusesThemAndResets) {
    ListScene s;
    auto& list = s.list.addComponent<ListView>();
    list.setRowTemplate("Row", &s.row);
    list.defaultItemHeight = 50;
    std::map<int, int> asked;
    int setups = 0;
    list.init(20, [&](ListView& l, int index) -> ListItem* {
        ++asked[index];
        ListItem* item = l.newItem("Row");
        if (!item->initDone) {
            item->initDone = true;
            ++setups;
        }
        item->gameObject().getComponent<Text>()->setText("row " + std::to_string(index));
        return item;
    });
    EXPECT_EQ(shownIndexes(list), (std::vector<int>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(list.contentHeight(), 1000);

    struct Step {
        double position;
        std::vector<int> shown;
    };
    const Step steps[] = {{30, {0, 1, 2}},
                          {60, {1, 2, 3}},
                          {500, {10, 11, 12}},
                          {880, {17, 18, 19}},
                          {5000, {17, 18, 19}}};  // clamped at the end
    for (const Step& step : steps) {
        SCOPED_TRACE(step.position);
        s.area.setPosition(step.position);
        s.frame();
        EXPECT_EQ(shownIndexes(list), step.shown);
        EXPECT_LE(s.liveRows(), 4);
    }
    EXPECT_EQ(asked[0], 1);  // never asked again while it stayed shown
    EXPECT_LE(setups, 4);    // copies are reused, set up once each
    ASSERT_NE(list.shownByIndex(18), nullptr);
    EXPECT_EQ(list.shownAt(0)->gameObject().getComponent<Text>()->text(), "row 17");
    EXPECT_EQ(list.shownByIndex(3), nullptr);

    asked.clear();
    list.setItemCount(25, false);  // keeps the position, asks shown rows again
    EXPECT_EQ(shownIndexes(list), (std::vector<int>{17, 18, 19}));
    EXPECT_EQ(asked[18], 1);
    list.setItemCount(25, true);
    EXPECT_EQ(shownIndexes(list), (std::vector<int>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(list.scrollOffset(), 0);

    list.moveToItem(10, 0);
    EXPECT_EQ(list.shownAt(0)->index(), 10);
    list.scrollToEnd();
    EXPECT_EQ(list.shownAt(list.shownCount() - 1)->index(), 24);
}

// A shorter list after a longer one reuses rows: shown rows lead the
// children in their order, so a path "Row[n]" names the n-th shown row, not a
// spare copy or a row shown elsewhere.
TEST(ListView, AfterReuseTheNthShownRowIsTheNthRowByPath) {
    ListScene s;
    auto& list = s.list.addComponent<ListView>();
    list.setRowTemplate("Row", &s.row);
    list.defaultItemHeight = 50;
    std::string prefix = "a";
    list.init(3, [&](ListView& l, int index) -> ListItem* {
        ListItem* item = l.newItem("Row");
        item->gameObject().getComponent<Text>()->setText(prefix + std::to_string(index));
        return item;
    });
    prefix = "b";
    list.setItemCount(2, true);
    ASSERT_EQ(s.liveRows(), 2);
    for (const auto& [path, text] : std::vector<std::pair<std::string, std::string>>{
             {"Canvas/List/Content/Row[0]", "b0"}, {"Canvas/List/Content/Row[1]", "b1"}}) {
        SCOPED_TRACE(path);
        engine::GameObject* row = s.driver.find(path);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getComponent<Text>()->text(), text);
    }
    engine::GameObject* spare = s.driver.find("Canvas/List/Content/Row[2]");
    ASSERT_NE(spare, nullptr);
    EXPECT_FALSE(spare->activeSelf());
}

TEST(ListView, RowsSizeThemselvesAndAbsentRowsLeaveNoGap) {
    ListScene s;
    auto& list = s.list.addComponent<ListView>();
    list.setRowTemplate("Row", &s.row);
    list.defaultItemHeight = 50;
    // Row i is 10 * (i + 1) high; row 1 does not exist.
    list.init(6, [&](ListView& l, int index) -> ListItem* {
        if (index == 1) {
            return nullptr;
        }
        ListItem* item = l.newItem("Row");
        RectTransform::of(item->gameObject()).setSize(Axis::Vertical, 10.0F * (index + 1));
        return item;
    });
    // 10 + 0 + 30 + 40 + 50 = 130 > 120: rows 0, 2, 3 and 4 are shown.
    EXPECT_EQ(shownIndexes(list), (std::vector<int>{0, 2, 3, 4}));
    const auto top = [&](int index) {
        return RectTransform::of(list.shownByIndex(index)->gameObject()).anchoredPosition().y;
    };
    EXPECT_FLOAT_EQ(top(0), 0);
    EXPECT_FLOAT_EQ(top(2), -10);
    EXPECT_FLOAT_EQ(top(4), -80);
    EXPECT_DOUBLE_EQ(list.contentHeight(), 10 + 30 + 40 + 50 + 50);  // row 5 not seen yet
    EXPECT_EQ(list.newItem("NoSuchRow"), nullptr);
}

// Reels of ten symbols, 150 each, in a 450-high window.
class Reel final : public engine::Component, public ScrollerDataSource {
  public:
    explicit Reel(engine::GameObject& cell) : cell_(cell) {}
    int cellCount(Scroller&) override { return 10; }
    float cellSize(Scroller&, int) override { return 150; }
    ScrollerCell* cellView(Scroller& s, int dataIndex, std::int64_t cellIndex) override {
        ScrollerCell* c = s.getCell(cell_);
        c->gameObject().setName("Tile_" + std::to_string(dataIndex));
        log.push_back("cell " + std::to_string(dataIndex) + "@" + std::to_string(cellIndex));
        return c;
    }
    std::vector<std::string> log;

  private:
    engine::GameObject& cell_;
};

TEST(Scroller, ReportsVisibilityReusesCellsAndLoopsTheShortWay) {
    ListScene s;
    RectTransform::of(s.list).setSizeDelta({200, 450});
    auto& reel = s.list.addComponent<Reel>(s.row);
    auto& scroller = s.list.addComponent<Scroller>();
    scroller.setDataSource(&reel);
    scroller.setLoop(true);
    std::vector<std::string> seen;
    scroller.cellVisibilityChanged.add([&](ScrollerCell& c, bool shown) {
        seen.push_back((shown ? "show " : "hide ") + std::to_string(c.dataIndex()));
    });
    scroller.reload();
    EXPECT_EQ(reel.log, (std::vector<std::string>{"cell 0@0", "cell 1@1", "cell 2@2"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"show 0", "show 1", "show 2"}));

    reel.log.clear();
    seen.clear();
    scroller.jumpToDataIndex(9, 0, 0, false);  // backwards over the seam: 150 up, not 1350 down
    EXPECT_DOUBLE_EQ(scroller.scrollPosition(), -150);
    EXPECT_EQ(reel.log, (std::vector<std::string>{"cell 9@-1"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"hide 2", "show 9"}));
    EXPECT_NE(s.driver.find("Canvas/List/Content/Tile_9"), nullptr);

    // Moving the content from outside (a spinning reel) wraps through the cells.
    RectTransform& content = RectTransform::of(s.content);
    content.setAnchoredPosition({0, 1500 + 300});
    s.frame();
    EXPECT_DOUBLE_EQ(scroller.scrollPosition(), 1800);
    EXPECT_EQ(reel.log.back(), "cell 4@14");
    EXPECT_LE(s.liveRows(), 4);

    // A timed jump glides; the end call comes once it is there.
    bool arrived = false;
    scroller.jumpToDataIndex(3, 0.5F, 0.5F, false, Easing::OutQuad, 1.0F, true,
                             [&] { arrived = true; });
    s.frame(30);
    EXPECT_FALSE(arrived);
    s.frame(40);
    EXPECT_TRUE(arrived);
    EXPECT_DOUBLE_EQ(scroller.scrollPosition(), 1500 + 3 * 150 + 75 - 225);
}

// Twenty rows of 30 in the 120-high viewport: a notch moves three rows, a touchpad's fraction
// of a notch as much less, and the list stops at its ends.
TEST(ScrollArea, TheWheelOverAListScrollsItThreeRowsANotch) {
    struct Case {
        const char* name;
        std::vector<Vec2> notches;  // y up
        double position;
    };
    const Case cases[] = {
        {"one notch down", {{0, -1}}, 90},
        {"a touchpad's half notch", {{0, -0.5F}}, 45},
        {"down and back up", {{0, -2}, {0, 1}}, 90},
        {"up at the start stays", {{0, 3}}, 0},
        {"far down stops at the end", {{0, -40}}, 20 * 30 - 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListScene s;
        ListView& list = s.rowsOf(20, 30);
        s.events.pointerMove({100, 60});  // over a row of the list
        for (const Vec2 n : c.notches) {
            s.events.scroll(n);
            s.frame();
        }
        EXPECT_DOUBLE_EQ(s.area.position(), c.position);
        EXPECT_EQ(shownIndexes(list).front(), static_cast<int>(c.position) / 30);
    }
}

// Rows of 30 with gaps of 20 between them: a press on a row or in a gap drags the list, in
// one quick move or in many small ones alike.
TEST(ScrollArea, ADragFromARowOrAGapScrollsQuickOrSlow) {
    struct Case {
        const char* name;
        float pressY;  // the screen's y; the list spans 0..120
        int moves;     // the 60 pixels upwards in this many moves, in one frame
    };
    const Case cases[] = {
        {"slow, from a row", 105, 12},
        {"quick, from a row", 105, 1},
        {"slow, from a gap", 80, 12},
        {"quick, from a gap", 80, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListScene s;
        s.rowsOf(20, 30, 20);
        s.events.pointerDown({100, c.pressY});
        for (int i = 1; i <= c.moves; ++i) {
            s.events.pointerMove({100, c.pressY + 60.0F * static_cast<float>(i) / c.moves});
        }
        s.events.pointerUp({100, c.pressY + 60});
        s.frame();
        EXPECT_DOUBLE_EQ(s.area.position(), 60);
    }
}

TEST(ScrollArea, TheWheelElsewhereOrOverAReelMovesNothing) {
    ListScene s;
    s.rowsOf(20, 50);
    UiScene::box(s.canvas, "Panel", {400, 0, 200, 200});
    s.events.pointerMove({500, 100});  // over the panel beside the list
    s.events.scroll({0, -1});
    s.frame();
    EXPECT_DOUBLE_EQ(s.area.position(), 0);

    // A looping reel is turned by its code only.
    ListScene r;
    RectTransform::of(r.list).setSizeDelta({200, 450});
    auto& reel = r.list.addComponent<Reel>(r.row);
    auto& scroller = r.list.addComponent<Scroller>();
    scroller.setDataSource(&reel);
    scroller.setLoop(true);
    scroller.reload();
    r.frame();
    r.events.pointerMove({100, 100});
    r.events.scroll({0, -1});
    r.frame();
    EXPECT_DOUBLE_EQ(scroller.scrollPosition(), 0);
}

}  // namespace
}  // namespace quorva::ui
