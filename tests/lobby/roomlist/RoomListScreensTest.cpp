/*
 * Covers what is shown on screen: which room screen the phone controller picks after a fetch, and
 * how the two game-type layouts fill, load pictures and react to taps. Controlled and Tiles both
 * extend the module fixture, bind a configuration before start() and then feed the game list as a
 * reply under 47. Scene frames are run between the steps, since the controller starts, and the
 * screens are looked at, after a frame. Taps are checked by the room request that reaches the
 * server.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/config/ConfigModel.h"
#include "lobby/roomlist/MobileRoomListViewController.h"
#include "lobby/roomlist/MobileRoomTypeCellView.h"
#include "lobby/roomlist/MobileRoomTypeCellView2.h"
#include "lobby/roomlist/MobileRoomTypeView.h"
#include "lobby/roomlist/RoomTypeScreens.h"
#include "platform/net/Value.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/lobby/roomlist/RoomListFixture.h"
#include "tests/support/ContentTheme.h"

namespace quorva::lobby::testing {
namespace {

using S = RoomListStates;

// The room-list module with its phone controller, both room screens in its
// view variant and the server configuration the controller reads.
struct Controlled : RoomList {
    std::shared_ptr<common::ConfigModel> config = std::make_shared<common::ConfigModel>();

    // The controller class, the configuration, the user and both prefabs have to be in place
    // before start(). The game-list reply comes last and leaves the machine in room_list_ready, so
    // a test can fetch at once.
    Controlled(bool joinRoomLimited, const std::string& role) {
        components->add<MobileRoomListViewController>("MobileRoomListViewController");
        s.main.Context()->injector().bindCrossContextValue<common::IConfigModel>(config);
        auto server = std::make_shared<common::ServerConfigItem>();
        server->IsJoinRoomLimited = joinRoomLimited;
        config->serverConfigItem(server);
        mainUser->UserItem(
            std::make_shared<protocol::UserItem>(common::testing::user("me", "Me", role)));
        auto views = get<common::IViewModel>(*view);
        views->ActiveViewItem()->Prefabs->push_back(screen("RoomListPrefab", "RoomList"));
        views->ActiveViewItem()->Prefabs->push_back(screen("RoomListPrefab_Ex", "RoomListEx"));
        builtIn("Rooms/RoomList");
        builtIn("Rooms/RoomListEx");
        start();
        s.frame();  // the controller starts and is mediated
        d().dispatch(47, reply(47, {{35, Value(R"([{"name":"G","gameType":5}])")}}));
    }
    // Fetches the rooms of a game whose list holds rooms of `roomType` (none: empty).
    void fetch(std::int32_t roomType) {
        // The game asked for is 5 whatever roomType is, so the choice of screen can be seen to
        // follow the fetched rooms and not the request. For roomType 8 the reply holds one room r1
        // with RoomType 8; for -1 it is an empty list.
        machine()->GetRoomList(game(5, "G"));
        const std::string rooms = roomType < 0 ? "[]"
                                               : R"([{"RoomID":"r1","Level":1,"RoomType":)" +
                                                     std::to_string(roomType) + "}]";
        // The mark "1" makes this the last part, which ends the fetch and lets the controller
        // react.
        d().dispatch(66, part(rooms, "1"));
        s.frame();
    }
    // Also demands that the other screen is absent, so showing both at once fails.
    bool showsOnly(const std::string& screen) {
        const std::string other =
            screen == "RoomListPrefab" ? "RoomListPrefab_Ex" : "RoomListPrefab";
        return Rooms::shows(*view, screen) && !Rooms::shows(*view, other);
    }
};

// RoomListPrefab needs three things together: joining is limited, the role is "user", and the
// rooms are of type 5 or 8 or there are none. If one of them does not hold, as with role admin or
// type 4, the row expects RoomListPrefab_Ex.
TEST(RoomListController, AFetchedListShowsTheRoomScreenItsTableNames) {
    struct Row {
        std::int32_t gameType;  // of the fetched rooms; -1: no room
        const char* role;
        bool joinRoomLimited;
        const char* screen;
    };
    const Row rows[] = {
        {5, "user", true, "RoomListPrefab"},     {8, "user", true, "RoomListPrefab"},
        {-1, "user", true, "RoomListPrefab"},    {5, "user", false, "RoomListPrefab_Ex"},
        {5, "admin", true, "RoomListPrefab_Ex"}, {5, "operator", true, "RoomListPrefab_Ex"},
        {4, "user", true, "RoomListPrefab_Ex"},  {6, "user", true, "RoomListPrefab_Ex"},
        {7, "user", true, "RoomListPrefab_Ex"},  {9, "user", true, "RoomListPrefab_Ex"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << row.gameType << " " << row.role << " " << row.joinRoomLimited);
        Controlled t(row.joinRoomLimited, row.role);
        ASSERT_EQ(t.state(), S::room_list_ready);
        EXPECT_FALSE(t.showsOnly("RoomListPrefab") || t.showsOnly("RoomListPrefab_Ex"))
            << "no room screen before a fetch";
        t.fetch(row.gameType);
        EXPECT_TRUE(t.showsOnly(row.screen));
        // Showing the list is a passing state: by the time the frame has run, the machine is ready
        // for the next fetch.
        EXPECT_EQ(t.state(), S::room_list_ready);
    }
}

// The event claims show_room_list while the machine is still in room_list_ready. A controller that
// trusted the event's data would open a screen here.
TEST(RoomListController, ReadsTheMachinesStateNotTheEventsData) {
    Controlled t(true, "user");
    t.d().dispatch("action_state_change_room_list", S::show_room_list);
    t.s.frame();
    EXPECT_FALSE(Rooms::shows(*t.view, "RoomListPrefab"));
    EXPECT_FALSE(Rooms::shows(*t.view, "RoomListPrefab_Ex"));
}

// The module with one of the pack's game-type screens on a 1280x720 module
// object, before the game list arrives.
struct Tiles : RoomList {
    std::shared_ptr<common::ConfigModel> config = std::make_shared<common::ConfigModel>();
    ui::TemplateLibrary library{ui::ClassRegistry::global()};
    Logged logged;
    engine::GameObject* screen = nullptr;

    // Classes, theme and template folder must be known before instantiate builds the screen. The
    // screen becomes a child of the module object, whose size is set beforehand because the number
    // of visible rows depends on it.
    explicit Tiles(std::string_view templateName) {
        RegisterRoomTypeClasses(ui::ClassRegistry::global());
        library.setTheme(
            ::quorva::testing::contentTheme(std::filesystem::path(QUORVA_SOURCE_DIR) / "content"));
        s.main.Context()->injector().bindCrossContextValue<common::IConfigModel>(config);
        auto images = std::make_shared<common::ImageConfigItem>();
        // Picture addresses are this base, a slash, the game's iconUrl and ".png".
        images->BaseUrl = std::string("http://cfg/images");
        config->ImageConfig(images);
        library.addFolder(std::filesystem::path(QUORVA_SOURCE_DIR) /
                          "content/packs/roomlist/templates");
        ui::Anchoring size;
        size.sizeDelta = {1280, 720};
        ui::RectTransform::of(view->gameObject()).setAnchoring(size);
        start();
        screen = library.instantiate(s.scene, templateName, &view->gameObject());
        s.frame();
    }
    // May be called again once the module is ready; the new games are then added to the earlier
    // ones.
    void games(const std::string& list) {
        d().dispatch(47, reply(47, {{35, Value(list)}}));
        s.frame();
    }
    // The shown rows with their cell component, from the top.
    template <class Cell>
    std::vector<Cell*> rows() {
        std::vector<Cell*> out;
        auto* content = screen->findDescendant("Content");
        for (std::size_t i = 0; content != nullptr && i < content->childCount(); ++i) {
            auto* row = content->child(i);
            if (row->activeSelf()) {
                out.push_back(row->getComponent<Cell>());
            }
        }
        return out;
    }
};

// Three cases in a fixed order the tests rely on: a name with markup, a game without a picture at
// index 1, and a picture that starts out below the visible rows at index 2.
const char* kGames = R"([{"name":"<b>Tien</b> Len","gameType":5,"iconUrl":"game/tienlen"},)"
                     R"({"name":"Dice","gameType":4},)"
                     R"({"name":"Slots","gameType":6,"iconUrl":"game/slots"}])";

TEST(RoomTypeScreens, TheSecondLayoutNamesEachGameAndTapsOnlyGamesWithAPicture) {
    Tiles t("RoomTypeListPrefab");
    ASSERT_NE(t.screen, nullptr);
    EXPECT_TRUE(t.rows<MobileRoomTypeCellView2>().empty());
    t.games(kGames);  // "room_type_update" fills the list
    auto rows = t.rows<MobileRoomTypeCellView2>();
    ASSERT_EQ(rows.size(), 3u);
    // The markup must appear as typed, so the label holds the escaped name rather than bold text.
    EXPECT_EQ(rows[0]->RoomType->text(), ui::escapeRichText("<b>Tien</b> Len"));
    EXPECT_EQ(rows[1]->RoomType->text(), "Dice");
    EXPECT_TRUE(rows[0]->clickButton->gameObject().activeSelf());
    EXPECT_FALSE(rows[1]->clickButton->gameObject().activeSelf()) << "no picture, no button";
    EXPECT_TRUE(rows[2]->clickButton->gameObject().activeSelf()) << "a missing sprite still taps";

    rows[0]->clickButton->onClick();
    rows[2]->clickButton->onClick();  // arrives while the rooms are fetched: ignored
    ASSERT_EQ(t.server->count(66), 1);
    // The one request is for game 5, so it came from the first tap and not from the one on game 6.
    EXPECT_EQ(t.server->last(66)->integer(0), 5);

    t.games(R"([{"name":"Video Chat","gameType":9,"iconUrl":"game/videochat"}])");
    // The reply adds to the list: three games plus one.
    EXPECT_EQ(t.rows<MobileRoomTypeCellView2>().size(), 4u);
}

// Rows 382 high, leaving spacing aside, start at 0, 382 and 764. A list 600 high therefore shows
// the first two, and the third asks for its picture only after scrolling.
TEST(RoomTypeScreens, TheFirstLayoutLoadsPicturesOfShownRowsAndStartsOverOnUpdate) {
    Tiles t("RoomTypeListScrollerPrefab");
    ASSERT_NE(t.screen, nullptr);
    t.games(kGames);
    const auto rows = t.rows<MobileRoomTypeCellView>();
    ASSERT_EQ(rows.size(), 2u) << "rows of 382 in a 600 high list";
    EXPECT_TRUE(t.logged.has(log::Level::Info, "iconUrl:: http://cfg/images/game/tienlen.png"));
    EXPECT_TRUE(t.logged.has(log::Level::Info, "iconUrl:: http://cfg/images/.png"))
        << "a game without iconUrl keeps the bare address";
    EXPECT_FALSE(t.logged.has(log::Level::Info, "iconUrl:: http://cfg/images/game/slots.png"));

    auto* scroller = t.screen->findDescendant("List")->getComponent<ui::Scroller>();
    // At 500 the visible stretch runs to 1100, which brings in the row that starts near 764.
    scroller->setScrollPosition(500);
    t.s.frame();
    EXPECT_TRUE(t.logged.has(log::Level::Info, "iconUrl:: http://cfg/images/game/slots.png"));

    for (auto* row : t.rows<MobileRoomTypeCellView>()) {
        // Chosen by data index and not by place among the children, as scrolling has changed which
        // rows are shown. Index 2 is the game of type 6.
        if (row->getComponent<ui::ScrollerCell>()->dataIndex() == 2) {
            row->clickButton->onClick();
        }
    }
    ASSERT_EQ(t.server->count(66), 1);
    EXPECT_EQ(t.server->last(66)->integer(0), 6);

    t.games(R"([{"name":"Video Chat","gameType":9,"iconUrl":"game/videochat"}])");
    // An update sends the list from 500 back to its top.
    EXPECT_DOUBLE_EQ(scroller->scrollPosition(), 0);
}

}  // namespace
}  // namespace quorva::lobby::testing
