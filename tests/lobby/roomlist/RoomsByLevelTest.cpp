/*
 * Exercises two room list screens: the full list with its rows, sort buttons, level tabs and
 * create form, and the tile screen with one tile per level. Tests open a RoomScreens fixture on a
 * hand-made list, act through clicks, callbacks or dispatched messages, and then read widgets, the
 * requests counted by the server or the events heard. Messages are known by number: 60 creates a
 * room, 66 asks for the room list and 77 quick joins, and a reply is dispatched under the number
 * of its request. Closing after a click is checked once a frame has run, and cases that close a
 * screen start again from a new fixture.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/format/MoneyHelper.h"
#include "lobby/roomlist/RoomItemLevelVO.h"
#include "platform/net/Value.h"
#include "tests/lobby/roomlist/RoomScreensFixture.h"

namespace quorva::lobby::testing {
namespace {

using SortKey = MobileRoomListView::SortKey;
// Root names of the two screens, used to build widget paths. RoomScreens::open shows the full list
// unless kTiles is passed, so a test must pair kFull with full() and kTiles with tiles().
constexpr const char* kFull = "RoomListPrefab_Ex";
constexpr const char* kTiles = "RoomListPrefab";

// Pads the minute to two digits, so at(1) parses "2026-12-01T10:01:00Z". The parse result is
// dereferenced unchecked, so the minute has to stay within 0 to 59.
json::DateTime at(int minute) {
    return *json::DateTime::parse("2026-12-01T10:" + std::string(minute < 10 ? "0" : "") +
                                  std::to_string(minute) + ":00Z");
}

// The default buy-in of 1000 to 50000 is what the row tests expect to read as "01k-50k". Changing
// either default changes those expected texts too.
protocol::RoomItem played(std::string id, std::int32_t users, std::int32_t max,
                          std::int64_t min = 1000, std::int64_t withdrawMax = 50000) {
    auto r = named(id, "Room " + id);
    r.UserCount = users;
    r.UserMax = max;
    r.WithdrawMin = min;
    r.WithdrawMax = withdrawMax;
    return r;
}

// Feeds every case through one and the same cell, so SetData must also undo what the case before
// it left behind: the lock shown for the private room has to be gone again for the persistent one.
TEST(RoomRows, EachRoomShowsItsTextsLockColourAndWhetherItCanBeTapped) {
    struct Row {
        const char* name;
        std::function<void(protocol::RoomItem&)> shape;
        int index;
        std::string roomName, blind, limit;
        bool lock, lightBlue, tappable;
    };
    // Even indexes expect the light blue background and odd ones white. A row can be tapped only
    // while UserCount is below UserMax: 2/4 can, while 4/4, 5/4 and 0/0 cannot. The persistent
    // room gets its dark blue tag outside the bold and italic tags, on all three texts.
    const Row rows[] = {
        {"public, no description", [](protocol::RoomItem&) {}, 0, "<b>Room a</b>", "<i>01k-50k</i>",
         "<i>2/4</i>", false, true, true},
        {"description, odd index",
         [](protocol::RoomItem& r) { r.Description = std::string("fast games"); }, 1,
         "<b>Room a</b> - <i><size=30>fast games</size></i>", "<i>01k-50k</i>", "<i>2/4</i>", false,
         false, true},
        {"private", [](protocol::RoomItem& r) { r.IsPrivate = true; }, 2, "<b>Room a</b>",
         "<i>01k-50k</i>", "<i>2/4</i>", true, true, true},
        {"persistent", [](protocol::RoomItem& r) { r.IsPersistence = true; }, 3,
         "<color=darkblue><b>Room a</b></color>", "<color=darkblue><i>01k-50k</i></color>",
         "<color=darkblue><i>2/4</i></color>", false, false, true},
        {"full", [](protocol::RoomItem& r) { r.UserCount = 4; }, 0, "<b>Room a</b>",
         "<i>01k-50k</i>", "<i>4/4</i>", false, true, false},
        {"over-full", [](protocol::RoomItem& r) { r.UserCount = 5; }, 0, "<b>Room a</b>",
         "<i>01k-50k</i>", "<i>5/4</i>", false, true, false},
        {"owner DeReDe", [](protocol::RoomItem& r) { r.OwnerName = std::string("DeReDe"); }, 0,
         "<b>Room a</b>", "<i>01k-50k</i>", "<i>2/4</i>", false, true, true},
        {"other owner",
         [](protocol::RoomItem& r) {
             // With both texts present the order is name, description, owner, joined by " - ". The
             // case before this one shows that the owner "DeReDe" is left out of the row
             // altogether.
             r.OwnerName = std::string("lan");
             r.Description = std::string("x");
         },
         0, "<b>Room a</b> - <i><size=30>x</size></i> - <i><size=30>lan</size></i>",
         "<i>01k-50k</i>", "<i>2/4</i>", false, true, true},
        {"no upper buy-in", [](protocol::RoomItem& r) { r.WithdrawMax = 0; }, 0, "<b>Room a</b>",
         "<i>01k-Max</i>", "<i>2/4</i>", false, true, true},
        {"server mark-up is escaped",
         [](protocol::RoomItem& r) {
             // The cell adds its own tags around server text, so angle brackets in that text must
             // arrive as &lt; and &gt;. Otherwise a room name could colour the row or break the
             // tags that enclose it.
             r.Name = std::string("<color=red>A</color>");
             r.OwnerName = std::string("<b>x");
         },
         0, "<b>&lt;color=red&gt;A&lt;/color&gt;</b> - <i><size=30>&lt;b&gt;x</size></i>",
         "<i>01k-50k</i>", "<i>2/4</i>", false, true, true},
        {"absent texts and a room for nobody",
         [](protocol::RoomItem& r) {
             // A missing name still yields the empty bold pair instead of failing, and zero of
             // zero seats counts as full because 0 is not below 0.
             r.Name = std::nullopt;
             r.UserMax = 0;
             r.UserCount = 0;
         },
         0, "<b></b>", "<i>01k-50k</i>", "<i>0/0</i>", false, true, false},
    };
    RoomScreens t;
    // One room is enough here: it only makes the scroller create a row whose cell can then be
    // refilled directly.
    t.open({played("a", 2, 4)});
    auto& content = t.full()->myScroller->scrollArea()->content()->gameObject();
    ASSERT_GE(content.childCount(), 1u);
    auto* cell = content.child(0)->getComponent<MobileRoomListCellView>();
    ASSERT_NE(cell, nullptr) << "a shown row";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts each case from a fresh room, so that a change made by one shape function cannot
        // leak into the next case.
        auto r = played("a", 2, 4);
        r.Name = std::string("Room a");
        row.shape(r);
        cell->SetData(r, row.index);
        EXPECT_EQ(cell->RoomName->text(), row.roomName);
        EXPECT_EQ(cell->RoomBlind->text(), row.blind);
        EXPECT_EQ(cell->RoomLimit->text(), row.limit);
        ASSERT_TRUE(cell->Lock) << "found by its child name";
        EXPECT_EQ(cell->Lock->activeSelf(), row.lock);
        EXPECT_EQ(cell->image->color(),
                  row.lightBlue ? MobileRoomListCellView::LIGHT_BLUE : ui::Color::white());
        EXPECT_EQ(cell->button->isInteractable(), row.tappable);
    }
}

// The expected text is built with the same MoneyHelper call, so this pins how the two amounts are
// joined at both ends of the 64-bit range, not how each is formatted. Negative seat counts are
// printed as they are, giving "-3/-1".
TEST(RoomRows, MoneyExtremesAreWholeTexts) {
    auto r = played("a", -3, -1, std::numeric_limits<std::int64_t>::min(),
                    std::numeric_limits<std::int64_t>::max());
    const std::string blind = MobileRoomListCellView::BlindText(r);
    EXPECT_EQ(blind, "<i>" +
                         common::MoneyHelper::ConvertMoneyWithoutSpaceUnit(
                             std::numeric_limits<std::int64_t>::min()) +
                         "-" +
                         common::MoneyHelper::ConvertMoneyWithoutSpaceUnit(
                             std::numeric_limits<std::int64_t>::max()) +
                         "</i>");
    EXPECT_EQ(MobileRoomListCellView::LimitText(r), "<i>-3/-1</i>");
}

// Calls SortRooms directly, without a screen. Bravo and the two rooms with a buy-in of 100 appear
// twice, so an unstable sort or a descending sort made by reversing an ascending one would swap
// equal rooms and fail.
TEST(RoomSorts, StableSortsWithTheirDirectionsAndTieBreak) {
    auto a = named("a", "Alpha"), b = named("b", "Bravo"), z = named("z", "Zulu"),
         b2 = named("b2", "Bravo");
    a.WithdrawMax = 300;
    b.WithdrawMax = 100;
    z.WithdrawMax = 200;
    b2.WithdrawMax = 100;
    struct Row {
        const char* name;
        std::vector<protocol::RoomItem> rooms;
        SortKey key;
        bool descending;
        std::vector<std::string> ids;
    };
    // Three rooms share a count of 3 and differ only in Created; the undated one is given none.
    // Ascending gives l (10:09), e (10:01), u, then m with 5 users. Descending moves m to the
    // front but leaves l, e, u alone, since the tie-break ignores the direction.
    auto early = named("e", "E"), late = named("l", "L"), more = named("m", "M"),
         undated = named("u", "U");
    early.UserCount = late.UserCount = undated.UserCount = 3;
    more.UserCount = 5;
    early.Created = at(1);
    late.Created = at(9);
    const Row rows[] = {
        {"name descending keeps equal names in order",
         {a, b, z, b2},
         SortKey::Name,
         true,
         {"z", "b", "b2", "a"}},
        {"name ascending", {z, b2, a, b}, SortKey::Name, false, {"a", "b2", "b", "z"}},
        {"blind ascending, equal keep order",
         {a, b2, z, b},
         SortKey::Blind,
         false,
         {"b2", "b", "z", "a"}},
        {"limit ascending, later created first",
         {early, more, late, undated},
         SortKey::Limit,
         false,
         {"l", "e", "u", "m"}},
        {"limit descending, later created first",
         {early, more, late, undated},
         SortKey::Limit,
         true,
         {"m", "l", "e", "u"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // SortRooms reorders its argument in place, so it needs a copy of the constant row.
        auto rooms = row.rooms;
        MobileRoomListView::SortRooms(rooms, row.key, row.descending);
        std::vector<std::string> ids;
        for (const auto& r : rooms) {
            ids.push_back(*r.RoomID);
        }
        EXPECT_EQ(ids, row.ids);
    }
}

// Name starts descending on its first press and flips on the second, whereas the buy-in button
// starts ascending: 100, 200, 300 gives b, z, a. Each press depends on the ones before it, so the
// order of the clicks is part of the test.
TEST(RoomSorts, ButtonsToggleFromTheirFirstPressDirections) {
    RoomScreens t;
    auto a = named("a", "Alpha"), b = named("b", "Bravo"), z = named("z", "Zulu");
    a.WithdrawMax = 300;
    b.WithdrawMax = 100;
    z.WithdrawMax = 200;
    t.open({a, b, z});
    const auto sortBar = std::string("Panel/RoomListObject/SortBar/");
    ASSERT_TRUE(t.driver.click(t.at(kFull, sortBar + "BtnName")));
    EXPECT_EQ(t.shownIds(), (std::vector<std::string>{"z", "b", "a"})) << "Z to A first";
    t.driver.click(t.at(kFull, sortBar + "BtnName"));
    EXPECT_EQ(t.shownIds(), (std::vector<std::string>{"a", "b", "z"}));
    t.driver.click(t.at(kFull, sortBar + "BtnBlind"));
    EXPECT_EQ(t.shownIds(), (std::vector<std::string>{"b", "z", "a"})) << "ascending after name";
    // The dark sprite marks the button whose sort was used last.
    EXPECT_EQ(t.full()->BtnBlind->gameObject().getComponent<ui::Image>()->sprite(),
              t.full()->ButtonDark);
    t.driver.click(t.at(kFull, sortBar + "BtnLimit"));
    // The sort flags exclude one another: pressing the limit button must clear the other two as it
    // sets its own.
    EXPECT_FALSE(t.full()->isSortByName || t.full()->isSortByBlind);
    EXPECT_TRUE(t.full()->isSortByLimit);
}

// Reads the labels in TabLevelList order, so comparing the result checks the order of the tabs as
// well as their texts.
std::vector<std::string> tabLabels(MobileRoomListView& v) {
    std::vector<std::string> labels;
    for (const auto& tab : v.TabLevelList) {
        labels.push_back(tab->gameObject().getComponentInChildren<ui::Text>(true)->text());
    }
    return labels;
}

// Levels are made unique and sorted: 3, 1, 3, 2 gives three tabs, 1 to 3. Level 4 reads "Tour"
// only for type 4; for type 5 it stays "Level 4". A type with no known name falls back to its
// number, so 77 is shown as "77".
TEST(RoomTabs, OneTabPerLevelTheLowestSelectedAndTourForDice) {
    struct Row {
        const char* name;
        std::int32_t type;
        std::vector<std::int32_t> levels;
        std::vector<std::string> labels;
        std::string gameName;
    };
    const Row rows[] = {
        {"levels 3, 1, 3, 2", 5, {3, 1, 3, 2}, {"Level 1", "Level 2", "Level 3"}, "TienLen"},
        {"dice level 4",
         4,
         {1, 2, 4},
         {"Level 1", "Level 2", "<color=Yellow>Tour</color>"},
         "Dice"},
        {"tien len level 4", 5, {4}, {"Level 4"}, "TienLen"},
        {"a game without a name", 77, {-2, 2000000000}, {"Level -2", "Level 2000000000"}, "77"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RoomScreens t;
        std::vector<protocol::RoomItem> list;
        int n = 0;
        for (auto level : row.levels) {
            // The running number keeps the room ids distinct even where a level repeats.
            list.push_back(named("r" + std::to_string(n++), "R", row.type, level));
        }
        ASSERT_NE(t.open(list), nullptr);
        auto& v = *t.full();
        EXPECT_EQ(tabLabels(v), row.labels);
        EXPECT_EQ(v.TxtGameName->text(), row.gameName);
        EXPECT_FALSE(v.Label_NoRoomFound->activeSelf());
        auto sprite = [](const engine::Ref<ui::Button>& b) {
            return b->gameObject().getComponent<ui::Image>()->sprite();
        };
        EXPECT_EQ(sprite(v.TabLevelList.front()), v.TabDark);
        // Every tab after the first must carry the light sprite, which proves that exactly one is
        // selected.
        for (std::size_t i = 1; i < v.TabLevelList.size(); ++i) {
            EXPECT_EQ(sprite(v.TabLevelList[i]), v.TabLight);
        }
    }
}

// Level 1 holds e, c and b, with 5, 10 and 3 users. The persistent e comes first although c is
// fuller; the others follow by falling user count, giving e, c, b.
TEST(RoomTabs, OpensAtTheLowestLevelAndATabShowsItsRooms) {
    RoomScreens t;
    auto a = named("a", "A", 4, 3), b = named("b", "B", 4, 1), c = named("c", "C", 4, 1),
         d = named("d", "D", 4, 2), e = named("e", "E", 4, 1);
    b.UserCount = 3;
    c.UserCount = 10;
    e.UserCount = 5;
    e.IsPersistence = true;
    t.open({a, b, c, d, e});
    EXPECT_EQ(t.shownIds(), (std::vector<std::string>{"e", "c", "b"}));
    auto& v = *t.full();
    // Tabs are indexed by position, not by level: index 2 is the third tab, which here stands for
    // level 3 and holds only room a.
    v.TabLevelList[2]->onClick();
    EXPECT_EQ(t.shownIds(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(v.TabLevelList[2]->gameObject().getComponent<ui::Image>()->sprite(), v.TabDark);
    EXPECT_EQ(v.TabLevelList[0]->gameObject().getComponent<ui::Image>()->sprite(), v.TabLight);
    EXPECT_TRUE(v.isSortByName) << "the toggles stay";
}

// With no rooms there are no tabs either. The refresh button can still be clicked, but request 66
// must not go out and the screen must not close.
TEST(RoomList, EmptyListShowsTheLabelAndRefreshDoesNothing) {
    RoomScreens t;
    ASSERT_NE(t.open({}), nullptr);
    EXPECT_TRUE(t.full()->Label_NoRoomFound->activeSelf());
    EXPECT_TRUE(t.full()->TabLevelList.empty());
    const int before = t.server->count(66);
    ASSERT_TRUE(t.driver.click(t.at(kFull, "Panel/BtnRefresh")));
    EXPECT_EQ(t.server->count(66), before);
    EXPECT_NE(t.full(), nullptr) << "the screen stays";
}

// Each half has its own fixture, since a successful tap closes the screen. The click on the full
// room is not asserted, because what matters is its outcome: no join event, and the list still
// open.
TEST(RoomList, RowTapJoinsAndCloses_FullRoomCannotBeTapped) {
    const std::string firstRow = "Panel/RoomListObject/Scroll/Content/RoomRow";
    {
        RoomScreens t;
        t.open({played("open", 1, 4)});
        ASSERT_TRUE(t.driver.click(t.at(kFull, firstRow)));
        t.s.frame();
        EXPECT_TRUE(t.heard("room_forward_join"));
        EXPECT_EQ(t.full(), nullptr);
    }
    {
        RoomScreens t;
        t.open({played("full", 4, 4)});
        t.driver.click(t.at(kFull, firstRow));
        t.s.frame();
        EXPECT_FALSE(t.heard("room_forward_join"));
        EXPECT_NE(t.full(), nullptr);
    }
}

// Refresh sends request 66 once more with the room type, here 4, as parameter 0. The screen closes
// without waiting for a reply.
TEST(RoomList, RefreshAsksForTheGameAgainAndCloseCloses) {
    RoomScreens t;
    t.open({named("a", "A", 4, 2), named("b", "B", 4, 1)});
    const int before = t.server->count(66);
    ASSERT_TRUE(t.driver.click(t.at(kFull, "Panel/BtnRefresh")));
    t.s.frame();
    EXPECT_EQ(t.server->count(66), before + 1);
    EXPECT_EQ(t.server->last(66)->integer(0), 4);
    EXPECT_EQ(t.full(), nullptr);

    // The refresh has already closed the first fixture's screen, so the close button needs a
    // second one. Leaving this way must not forward a join.
    RoomScreens c;
    c.open({named("a", "A")});
    ASSERT_TRUE(c.driver.click(c.at(kFull, "Panel/BtnClose")));
    c.s.frame();
    EXPECT_EQ(c.full(), nullptr);
    EXPECT_FALSE(c.heard("room_forward_join"));
}

// Anything but a string under "error_message" counts as no message: the integer 5 clears the line
// that "Name taken" had filled.
TEST(RoomList, ErrorMessageFillsTheFormLineAndOtherDataEmptiesIt) {
    RoomScreens t;
    t.open({named("a", "A", 9)});
    t.d().dispatch("error_message", std::string("Name taken"));
    EXPECT_EQ(t.full()->ErrorText->text(), "Name taken");
    t.d().dispatch("error_message", 5);
    EXPECT_EQ(t.full()->ErrorText->text(), "");
}

// The full list's create panel, filled as a player fills it.
struct CreatePanel : RoomScreens {
    // Type 9 is the default because the create button is shown for that type. Another type opens
    // the same screen with the button inactive.
    explicit CreatePanel(std::int32_t type = 9) {
        open({named("v", "V", type)});
        form = std::string("Panel/CreateRoomObject/");
    }
    std::string form;
    // Returns false when the panel cannot be opened, otherwise whether the create button took the
    // click. True therefore says nothing about the form being valid. A negative levelOption leaves
    // the dropdown untouched, and other values are option indexes counted from zero.
    bool fill(const std::string& name, const std::string& description, const std::string& key,
              int levelOption = -1) {
        if (!driver.click(at(kFull, "Panel/BtnCreateRoom"))) {
            return false;
        }
        driver.type(at(kFull, form + "TxtRoomName"), name);
        driver.type(at(kFull, form + "TxtDescription"), description);
        driver.type(at(kFull, form + "TxtPassword"), key);
        if (levelOption >= 0) {
            driver.choose(at(kFull, form + "DdListLevel"), levelOption);
        }
        return driver.click(at(kFull, form + "BtnCreate"));
    }
};

// Where the button is inactive the driver's click fails, so fill stops at its first step and
// returns the same value as the expected visibility.
TEST(CreatePanel, OnlyVideoChatRoomsOfferIt) {
    for (const auto& [type, shown] :
         std::vector<std::pair<std::int32_t, bool>>{{9, true}, {4, false}, {5, false}}) {
        CreatePanel t(type);
        EXPECT_EQ(t.full()->BtnCreateRoom->gameObject().activeSelf(), shown) << type;
        EXPECT_EQ(t.fill("Room one", "Chat room", ""), shown) << type;
    }
}

// A rejected form sends nothing and shows its rule in the error line, while an accepted one sends
// exactly one request 60. The messages are compared character by character, including the trailing
// space of the first two.
TEST(CreatePanel, ValidationMessagesInOrderAndTheRequestThatFollows) {
    const std::string nameRule =
        "Room Name Required 3-15 Characters, letters A-Z, numbers 0-9, and _ ";
    const std::string descriptionRule =
        "Room Description Required 3-15 Characters, letters A-Z, numbers 0-9, and _ ";
    const std::string keyRule = "Room Key Required have 3-15 charaters";
    struct Row {
        const char* name;
        std::string room, description, key;
        int levelOption;
        std::string error;
        bool sent, isPrivate;
        std::int32_t level;
    };
    // Each rejected row breaks one rule. Keys of 2 and 16 characters fail and one of 15 passes,
    // whatever characters it holds. An empty key makes the room public and any accepted key makes
    // it private. Dropdown option 2 becomes level 3, and an untouched dropdown sends level 1.
    const Row rows[] = {
        {"two letters", "ab", "Chat room", "", -1, nameRule, false, false, 0},
        {"two underscores", "a__b", "Chat room", "", -1, nameRule, false, false, 0},
        {"leading underscore", "_abc", "Chat room", "", -1, nameRule, false, false, 0},
        {"empty description", "Room one", "", "", -1, descriptionRule, false, false, 0},
        {"bad description", "Room one", "a!", "", -1, descriptionRule, false, false, 0},
        {"key of two", "Room one", "Chat room", "ab", -1, keyRule, false, false, 0},
        {"key of sixteen", "Room one", "Chat room", std::string(16, 'k'), -1, keyRule, false, false,
         0},
        {"public, level untouched", "Room one", "Chat room", "", -1, "", true, false, 1},
        {"private key of any characters, third level", "Room one", "Chat room", "p@ss w!", 2, "",
         true, true, 3},
        {"key of fifteen", "Room one", "Chat room", std::string(15, '#'), 1, "", true, true, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CreatePanel t;
        // Counting from here makes the check independent of requests sent while the fixture was
        // set up.
        const int before = t.server->count(60);
        ASSERT_TRUE(t.fill(row.room, row.description, row.key, row.levelOption));
        t.s.frame();
        EXPECT_EQ(t.server->count(60) - before, row.sent ? 1 : 0);
        // Only a rejected form leaves the screen open, so its error line can be read here. For an
        // accepted form full() is null and the sent request is examined instead.
        if (!row.sent) {
            EXPECT_EQ(t.full()->ErrorText->text(), row.error);
            continue;
        }
        EXPECT_EQ(t.full(), nullptr) << "the screen goes when the form is sent";
        // The new room travels as JSON text in parameter 60 and its type is repeated as a number
        // in parameter 0. Decoding the text checks what was really sent, not what the form held.
        const auto room = json::decode<protocol::RoomItem>(*t.server->last(60)->text(60));
        ASSERT_TRUE(room);
        EXPECT_EQ(room->Name, row.room);
        EXPECT_EQ(room->Description, row.description);
        EXPECT_EQ(room->Key, row.key);
        EXPECT_EQ(room->IsPrivate, row.isPrivate);
        EXPECT_EQ(room->Level, row.level);
        EXPECT_EQ(room->RoomType, 9);
        EXPECT_FALSE(room->IsPersistence);
        EXPECT_EQ(t.server->last(60)->integer(0), 9);
    }
}

TEST(CreatePanel, TheCreatedRoomIsJoined) {
    CreatePanel t;
    ASSERT_TRUE(t.fill("Room one", "Chat room", ""));
    t.s.frame();
    // Clears what sending the form caused, so a join heard afterwards can only come from the
    // reply. The screen is already closed by then, so the join does not depend on it.
    t.events.clear();
    t.d().dispatch(60, reply(60, {{60, Value(R"({"RoomID":"N1","RoomType":9})")}}));
    EXPECT_TRUE(t.heard("room_forward_join"));
}

// ---- level tiles

std::vector<RoomItemLevelVO*> tilesOf(MobileRoomListView_2& v) {
    // Collects the tiles in display order and skips children without the component. The pointers
    // belong to the screen's objects, so they must not be used once the screen has closed.
    std::vector<RoomItemLevelVO*> out;
    auto& content = v.mScroll->content()->gameObject();
    for (std::size_t i = 0; i < content.childCount(); ++i) {
        if (auto* tile = content.child(i)->getComponent<RoomItemLevelVO>()) {
            out.push_back(tile);
        }
    }
    return out;
}

// Rooms a and b come first for levels 3 and 1, so their buy-ins fill the tiles. The later c and d
// have lower minimums, 1 and 2, which would show up if a tile took the smallest value or the last
// room.
TEST(LevelTiles, OneTilePerLevelFromTheFirstRoomOfEachLevel) {
    RoomScreens t;
    auto a = named("a", "A", 5, 3), b = named("b", "B", 5, 1), c = named("c", "C", 5, 3),
         d = named("d", "D", 5, 1);
    a.WithdrawMin = 5000;
    a.WithdrawMax = 100000;
    b.WithdrawMin = 100;
    b.WithdrawMax = 2000;
    c.WithdrawMin = 1;
    d.WithdrawMin = 2;
    ASSERT_NE(t.open({a, b, c, d}, kTiles), nullptr);
    auto& v = *t.tiles();
    EXPECT_EQ(v.TxtGameName->text(), "TienLen");
    EXPECT_FALSE(v.Label_NoRoomFound->activeSelf());
    const auto tiles = tilesOf(v);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->level, 1);
    EXPECT_EQ(tiles[1]->level, 3);
    EXPECT_EQ(tiles[0]->TxtLevel->text(), "Level 1");
    EXPECT_EQ(tiles[0]->TxtMin->text(), common::MoneyHelper::ConvertMoney_3(100));
    EXPECT_EQ(tiles[0]->TxtMax->text(), common::MoneyHelper::ConvertMoney_3(2000));
    EXPECT_EQ(tiles[1]->TxtMin->text(), common::MoneyHelper::ConvertMoney_3(5000));
    EXPECT_EQ(tiles[1]->TxtMax->text(), common::MoneyHelper::ConvertMoney_3(100000));
    EXPECT_TRUE(tiles[1]->PanelMinMax->activeSelf());
}

TEST(LevelTiles, PictureNamesByGameAndTheDiceTour) {
    // Types 4 to 8 build a name from the game and the level, and a negative level is appended as
    // it is. Type 9 yields just the level, "2".
    const std::pair<std::pair<std::int32_t, std::int32_t>, const char*> names[] = {
        {{4, 1}, "Icon_Dice_Level_1"},      {{5, 2}, "Icon_TienLen_Level_2"},
        {{6, 1}, "Icon_Slot_Level_1"},      {{7, 3}, "Icon_Sicbo_Level_3"},
        {{8, 1}, "Icon_Texas_Level_1"},     {{9, 2}, "2"},
        {{5, -1}, "Icon_TienLen_Level_-1"},
    };
    for (const auto& [in, name] : names) {
        EXPECT_EQ(RoomItemLevelVO::RoomNameByLevel(in.first, in.second), name);
    }
    RoomScreens t;
    // The level 4 room is listed first, yet its tile is second because tiles are ordered by level.
    // The Tour tile also hides its buy-in panel, and its colour tag is written in lower case,
    // unlike the one on the tabs.
    t.open({named("a", "A", 4, 4), named("b", "B", 4, 1)}, kTiles);
    const auto tiles = tilesOf(*t.tiles());
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[1]->TxtLevel->text(), "<color=yellow>Tour</color>");
    EXPECT_FALSE(tiles[1]->PanelMinMax->activeSelf());
}

// Request 77 carries the level in parameter 60, the game type in 0 and the module name in 41. The
// tile screen gives way to the waiting screen straight away, so the reply has to be handled
// without it.
TEST(LevelTiles, ATapQuickJoinsAtItsLevelAndClosesAtOnce) {
    RoomScreens t;
    t.open({named("a", "A", 5, 3), named("b", "B", 5, 1)}, kTiles);
    const auto tiles = tilesOf(*t.tiles());
    ASSERT_EQ(tiles.size(), 2u);
    tiles[1]->mButton->onClick();
    t.s.frame();
    ASSERT_EQ(t.server->count(77), 1);
    const auto* sent = t.server->last(77);
    EXPECT_EQ(sent->integer(60), 3);
    EXPECT_EQ(sent->integer(0), 5);
    EXPECT_EQ(sent->text(41), "RoomListModule");
    EXPECT_EQ(t.tiles(), nullptr) << "closed without waiting for the reply";
    EXPECT_TRUE(Rooms::shows(*t.view, "WaitingPrefab"));
}

// These three types skip the quick join request and forward a join directly. Room x is first in
// the list but at level 2, so the tile for level 1 stands for the room named "first".
TEST(LevelTiles, DiceSlotAndSicboJoinTheFirstRoomOfTheLevel) {
    for (std::int32_t type : {4, 6, 7}) {
        SCOPED_TRACE(type);
        RoomScreens t;
        t.open({named("x", "X", type, 2), named("first", "F", type, 1), named("y", "Y", type, 1)},
               kTiles);
        tilesOf(*t.tiles())[0]->mButton->onClick();
        t.s.frame();
        EXPECT_EQ(t.server->count(77), 0);
        EXPECT_TRUE(t.heard("room_forward_join"));
        EXPECT_EQ(t.tiles(), nullptr);
    }
}

TEST(LevelTiles, NoRoomsShowTheLabelAndCloseCloses) {
    RoomScreens t;
    t.open({}, kTiles);
    EXPECT_TRUE(t.tiles()->Label_NoRoomFound->activeSelf());
    EXPECT_TRUE(tilesOf(*t.tiles()).empty());
    ASSERT_TRUE(t.driver.click(t.at(kTiles, "Panel/BtnClose")));
    t.s.frame();
    EXPECT_EQ(t.tiles(), nullptr);
}

TEST(QuickJoin, OnlyAnIntLevelIsSentAndARoomlessReplyIsTold) {
    RoomScreens t;
    t.open({named("a", "A", 5)}, kTiles);
    // The string is tried on the view's own dispatcher and then on the shared one. Neither may
    // turn it into a request or close the tiles, since a level must be an integer.
    t.tiles()->viewDispatcher().dispatch(MobileRoomListView_2::CLICK_QUICK_JOIN_EVENT,
                                         std::string("2"));
    t.d().dispatch(77, std::string("2"));
    EXPECT_EQ(t.server->count(77), 0);
    EXPECT_NE(t.tiles(), nullptr);
    struct Row {
        const char* name;
        protocol::Response answer;
        std::string shown;
        bool joined;
    };
    // The bare "[" is not valid JSON, so that reply counts as holding no room, just like one
    // without parameter 60. Only the last row decodes to a room and leads to a join.
    const Row rows[] = {
        {"refused", reply(77, {}, 3, "No free table"), "No free table", false},
        {"no room, a text", reply(77, {}, 0, "Try later"), "Try later", false},
        {"no room, no text", reply(77, {{60, Value("[")}}), "", false},
        {"a room", reply(77, {{60, Value(R"({"RoomID":"Q1","RoomType":5})")}}), "", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RoomScreens r;
        r.rooms()->RoomList({named("a", "A", 5)});
        // The payload type decides what message 77 means: an integer asks for a quick join and
        // raises the waiting screen, and a Response is the answer that takes it down again.
        r.d().dispatch(77, 2);
        EXPECT_TRUE(Rooms::shows(*r.view, "WaitingPrefab"));
        // Drops the events of the request, so the exact count of "main_message" below covers the
        // answer alone: one for each failure and none for a join.
        r.events.clear();
        r.d().dispatch(77, row.answer);
        EXPECT_EQ(r.heard("room_forward_join"), row.joined);
        EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "main_message"), row.joined ? 0 : 1);
        EXPECT_FALSE(Rooms::shows(*r.view, "WaitingPrefab"));
    }
}

// Missing texts, negative numbers and the largest integers must neither stop the screens from
// opening nor upset the order. The levels are 1, -5 and the 32-bit maximum, so -5 is the first tab
// and tile and the huge room's tile is last.
TEST(BadRooms, RowsAndTilesStillDrawInOrder) {
    std::vector<protocol::RoomItem> list;
    auto blank = room("blank", 1);
    blank.Name = std::nullopt;
    blank.Description = std::nullopt;
    blank.OwnerName = std::nullopt;
    blank.Created = std::nullopt;
    blank.UserMax = 0;
    list.push_back(blank);
    auto negative = room("negative", -5, -2);
    negative.WithdrawMin = -100;
    negative.WithdrawMax = std::numeric_limits<std::int64_t>::min();
    list.push_back(negative);
    auto huge = room("huge", std::numeric_limits<std::int32_t>::max(), 1);
    huge.WithdrawMax = std::numeric_limits<std::int64_t>::max();
    list.push_back(huge);
    {
        RoomScreens t;
        ASSERT_NE(t.open(list), nullptr);
        EXPECT_EQ(t.full()->TabLevelList.size(), 3u);
        EXPECT_EQ(t.shownIds(), std::vector<std::string>{"negative"});
    }
    {
        RoomScreens t;
        ASSERT_NE(t.open(list, kTiles), nullptr);
        const auto tiles = tilesOf(*t.tiles());
        ASSERT_EQ(tiles.size(), 3u);
        EXPECT_EQ(tiles[0]->level, -5);
        EXPECT_EQ(tiles[2]->TxtMax->text(),
                  common::MoneyHelper::ConvertMoney_3(std::numeric_limits<std::int64_t>::max()));
    }
}

}  // namespace
}  // namespace quorva::lobby::testing
