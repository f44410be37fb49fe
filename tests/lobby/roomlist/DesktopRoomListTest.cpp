// The desktop game-type and room screens in the room-list module, and the browser lobby's
// game tiles reaching the module from the main context.
#include <gtest/gtest.h>

#include <string>

#include "lobby/roomlist/DesktopRoomListScreens.h"
#include "lobby/roomlist/RoomListEvent.h"
#include "lobby/shell/web/WebShellBindings.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/lobby/roomlist/RoomScreensFixture.h"

namespace quorva::lobby::testing {
namespace {

// The room-list module with the desktop variant's screens in place of the phone's.
struct DesktopRooms : RoomScreens {
    // Runs before any screen is opened and edits the "phone" variant in place, so the usual screen
    // names lead to the desktop templates. Templates are stored under base URL, slash, name and
    // ".prefab"; the entry's AssetBundleBaseUrl has to match that key.
    DesktopRooms() {
        RegisterDesktopRoomListClasses(ui::ClassRegistry::global());
        auto variant = get<common::IViewModel>(*view)->ViewItem("phone");
        for (auto& p : *variant->Prefabs) {
            const std::string name = p.Name.value_or("");
            if (name == "RoomListPrefab" || name == "RoomListPrefab_Ex") {
                p.AssetBundleBaseUrl = std::string("DesktopView/Prefabs");
                packs->templates["DesktopView/Prefabs/" + name + ".prefab"] = readContent(
                    "packs/roomlist/templates/DesktopView/Prefabs/" + name + ".prefab.json");
            }
        }
        // The desktop game list is stored under the name Games, so it can be added as a screen of
        // its own beside the other entries.
        packs->templates["DesktopView/Prefabs/Games.prefab"] = readContent(
            "packs/roomlist/templates/DesktopView/Prefabs/RoomTypeListPrefab.prefab.json");
        // Appended after the loop, because push_back may reallocate the vector and would
        // invalidate the iteration over it.
        variant->Prefabs->push_back(screen("Games", "Games"));
        variant->Prefabs->back().AssetBundleBaseUrl = std::string("DesktopView/Prefabs");
    }
    // Builds the path of list row i, counted from 0: row("Games", 1, "/Name") asks at() for
    // "Scroll/Content/TypeRow[1]/Name". The name is compared as a std::string because comparing
    // two char pointers would compare addresses.
    std::string row(const char* screen, int i, const char* part) {
        return at(screen,
                  std::string(screen == std::string("Games") ? "Scroll/Content/TypeRow["
                                                             : "Panel/Scroll/Content/RoomRow[") +
                      std::to_string(i) + "]" + part);
    }
};

// Two rooms must give rows 0 and 1 and no row 2. The name "Regulars <1>" shows that angle brackets
// are displayed as they are.
TEST(DesktopRoomList, RowsShowEachRoomAndItsLevelAndATapJoinsThenCloses) {
    DesktopRooms t;
    ASSERT_NE(t.open({named("tl-101", "Beginners 1", 5, 1), named("tl-201", "Regulars <1>", 5, 2)},
                     "RoomListPrefab"),
              nullptr);
    EXPECT_EQ(t.driver.textOf(t.row("RoomListPrefab", 0, "/RoomName")), "Beginners 1");
    EXPECT_EQ(t.driver.textOf(t.row("RoomListPrefab", 0, "/RoomLevel")), "Level 1");
    EXPECT_EQ(t.driver.textOf(t.row("RoomListPrefab", 1, "/RoomName")), "Regulars <1>");
    EXPECT_EQ(t.driver.textOf(t.row("RoomListPrefab", 1, "/RoomLevel")), "Level 2");
    EXPECT_EQ(t.driver.find(t.row("RoomListPrefab", 2, "")), nullptr);

    ASSERT_TRUE(t.driver.click(t.row("RoomListPrefab", 1, "")));
    // The join and the removal of the screen are checked after a frame has run.
    t.s.frame();
    EXPECT_TRUE(t.heard("room_forward_join"));
    EXPECT_EQ(Rooms::prefabs(*t.view).Prefab("RoomListPrefab"), nullptr);
}

// Checks both list screens. A tap during a fetch still closes the screen, but the room it named is
// not joined.
TEST(DesktopRoomList, AJoinTapWhileAListIsFetchedClosesTheScreenAndJoinsNothing) {
    for (const char* screen : {"RoomListPrefab", "RoomListPrefab_Ex"}) {
        DesktopRooms t;
        ASSERT_NE(t.open({named("tl-101", "Beginners 1", 5)}, screen), nullptr);
        // Moves the machine out of its ready state while the old rows are still on screen to be
        // tapped.
        t.machine()->GetRoomList(game(5, "Tien Len"));  // fetching again
        ASSERT_TRUE(t.driver.click(t.row(screen, 0, "")));
        t.s.frame();
        EXPECT_FALSE(t.heard("room_forward_join")) << screen;
        EXPECT_EQ(Rooms::prefabs(*t.view).Prefab(screen), nullptr) << screen;
    }
    // The close button on a list that isn't being fetched: it removes the screen and joins nothing
    // either.
    DesktopRooms closed;
    closed.open({named("tl-101", "Beginners 1", 5)}, "RoomListPrefab");
    ASSERT_TRUE(closed.driver.click(closed.at("RoomListPrefab", "Panel/BtnClose")));
    closed.s.frame();
    EXPECT_EQ(Rooms::prefabs(*closed.view).Prefab("RoomListPrefab"), nullptr);
    EXPECT_FALSE(closed.heard("room_forward_join"));
}

// The list starts with the one game the module holds, hence no row 1, and grows when the model
// does.
TEST(DesktopRoomTypes, TheModelsGamesAreListedATapAsksForTheirRoomsAndCreateOpensTheForm) {
    DesktopRooms t;
    t.d().dispatch("prefab_add", std::string("Games"));
    t.s.frame(3);
    EXPECT_EQ(t.driver.textOf(t.row("Games", 0, "/Name")), "Tien Len");
    EXPECT_EQ(t.driver.find(t.row("Games", 1, "")), nullptr);
    // More games reload the list from its first row.
    t.games()->ADD(game(4, "Dice"));
    t.s.frame(2);
    EXPECT_EQ(t.driver.textOf(t.row("Games", 1, "/Name")), "Dice");

    // Forgets earlier events, so that state_get_room_list can only come from the tap below.
    t.events.clear();
    ASSERT_TRUE(t.driver.click(t.row("Games", 1, "")));
    EXPECT_TRUE(t.heard("state_get_room_list"));
    ASSERT_TRUE(t.driver.click(t.at("Games", "CreateButton")));
    t.s.frame(2);
    EXPECT_NE(Rooms::prefabs(*t.view).Prefab("CreateRoomPrefab"), nullptr);
}

// Seven games in the second layout, for the browser lobby's centre.
constexpr const char* kTiles = R"({"template": "Tiles", "root": {"name": "Tiles",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "components": [{"class": "CenterBackgroundView2", "values": {"RoomTypeList": [
    {"Id": 5, "Name": "TienLen"}, {"Id": 8, "Name": "Texas"}, {"Id": 4, "Name": "Dice"},
    {"Id": 9, "Name": "VideoChat"}, {"Id": 77, "Name": "Unknown"}, {"Id": 1, "Name": "A"},
    {"Id": 2, "Name": "B"}]}, "refs": {"CellViewPrefab": "Tile", "TypeRoom": "Rows",
    "GroupRoom": "Row"}}],
  "children": [
    {"name": "Rows", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "components": [{"class": "VerticalLayoutGroup", "values": {"spacing": 10}}]},
    {"name": "Row", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "size": [0, 100]},
     "components": [{"class": "LayoutElement", "values": {"preferredHeight": 100}},
       {"class": "HorizontalLayoutGroup", "values": {"spacing": 10}}]},
    {"name": "Tile", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "size": [100, 100]},
     "components": [{"class": "LayoutElement", "values": {"preferredWidth": 100,
       "preferredHeight": 100}}, {"class": "Image"}, {"class": "Button"},
       {"class": "CenterBackgroundCellView", "refs": {"Icon": ".#Image",
        "clickButton": ".#Button"}}]}]}})";

// The tiles under the main context, with the module holding Tien Len and Texas.
struct Tiles : DesktopRooms {
    // Order matters here: the module gets its games, then the classes and mediators are
    // registered, and only then is the template that names those classes instantiated. Failures
    // use EXPECT because gtest's ASSERT macros can't be used in a constructor.
    Tiles() {
        ready(
            R"([{"id":"5","name":"Tien Len","gameType":5},{"id":"8","name":"Texas","gameType":8}])");
        web::RegisterWebShellClasses(ui::ClassRegistry::global());
        web::BindWebShellMediators(s.main.Context()->mediationBinder());
        EXPECT_EQ(library->add(kTiles), "");
        std::string error;
        // Placed under the main context's object, which is why the paths in the tests start with
        // MainContext/Tiles.
        EXPECT_NE(library->instantiate(s.scene, "Tiles", &s.mainObject, &error), nullptr) << error;
        s.frame(2);
    }
};

TEST(BrowserTiles, SevenGamesMakeRowsOfThreeThreeAndOne) {
    Tiles t;
    auto* rows = t.driver.find("MainContext/Tiles/Rows");
    ASSERT_NE(rows, nullptr);
    std::vector<std::size_t> perRow;
    // Counts the tiles under each row: seven games at three a row leave one for the last.
    for (std::size_t i = 0; i < rows->childCount(); ++i) {
        perRow.push_back(rows->child(i)->childCount());
    }
    EXPECT_EQ(perRow, (std::vector<std::size_t>{3, 3, 1}));
}

// Tiles keep the template's order, three to a row, so row 1, tile 1 is entry 1 * 3 + 1 = 4 counted
// from 0, the one with Id 77. Row 0, tile 1 is entry 1, Id 8, which the module knows as Texas.
TEST(BrowserTiles, ATapListsTheRoomsOfTheModulesGameOfThatTypeAndClicks) {
    struct Tap {
        int row, tile;
        std::optional<std::int32_t> listed;  // the game type asked for; none: nothing asked
    };
    // The fifth tile's type (77) is none of the module's games.
    for (const Tap tap : {Tap{0, 0, 5}, Tap{0, 1, 8}, Tap{1, 1, std::nullopt}}) {
        Logged logged;
        Tiles t;
        const std::string path = "MainContext/Tiles/Rows/Row[" + std::to_string(tap.row) +
                                 "]/Tile[" + std::to_string(tap.tile) + "]";
        ASSERT_TRUE(t.driver.click(path)) << path;
        t.s.frame();
        // An unknown type must leave the machine ready; a known one moves it on to fetching rooms.
        EXPECT_EQ(t.machine()->States().state(),
                  tap.listed ? RoomListStates::get_room_list : RoomListStates::room_list_ready)
            << path;
        if (tap.listed) {
            EXPECT_TRUE(logged.has(log::Level::Info,
                                   "GetRoomListStateCommand:: " + std::to_string(*tap.listed)))
                << path;
        } else {
            EXPECT_TRUE(logged.has(log::Level::Warning, "no game of type 77")) << path;
        }
        // The click sounds once for the unknown game too, so it does not depend on a request being
        // made.
        EXPECT_EQ(t.sounds->played, std::vector<std::string>{"click"}) << path;
    }
}

}  // namespace
}  // namespace quorva::lobby::testing
