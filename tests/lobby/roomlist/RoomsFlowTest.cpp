// The room screens as the module's controller opens them after each fetch.
#include <gtest/gtest.h>

#include "common/config/ConfigModel.h"
#include "lobby/roomlist/MobileRoomListViewController.h"
#include "platform/net/Value.h"
#include "tests/lobby/roomlist/RoomScreensFixture.h"

namespace quorva::lobby::testing {
namespace {

// The module with its controller, the join limit set, and a fetch answered by
// one part.
struct Flow : RoomScreens {
    // The configuration with the join limit is bound before the controller is added, so it is
    // already in place when the controller starts. The extra frame lets the new component settle
    // before a test fetches.
    Flow() {
        auto config = std::make_shared<common::ConfigModel>();
        auto server = std::make_shared<common::ServerConfigItem>();
        server->IsJoinRoomLimited = true;
        config->serverConfigItem(server);
        s.main.Context()->injector().bindCrossContextValue<common::IConfigModel>(config);
        view->gameObject().createChild("Controller").addComponent<MobileRoomListViewController>();
        s.frame();
    }
    // Asks through the machine first and then plays the server's reply as a single part. The three
    // frames give the controller time to open the screen that fits the game type.
    void fetch(std::int32_t type, const std::vector<protocol::RoomItem>& rooms) {
        machine()->GetRoomList(game(type, "game"));
        nlohmann::json list = nlohmann::json::array();
        for (const auto& r : rooms) {
            // json::write gives text, so it is parsed back before being added. Pushing the text
            // itself would make an array of strings instead of room objects.
            list.push_back(nlohmann::json::parse(json::write(r)));
        }
        d().dispatch(66, part(list.dump(), "1"));
        s.frame(3);
    }
};

// Type 5 opens the tiles. LevelTile[1] is the second tile, so although room a was sent first, it
// is the ordering by level that makes the request carry 3.
TEST(RoomsFlow, TienLenTilesQuickJoinAtTheTappedLevel) {
    Flow t;
    t.fetch(5, {named("a", "A", 5, 3), named("b", "B", 5, 1)});
    ASSERT_NE(t.tiles(), nullptr);
    EXPECT_EQ(t.full(), nullptr);
    ASSERT_TRUE(t.driver.click(t.at("RoomListPrefab", "Panel/Scroll/Content/LevelTile[1]")));
    t.s.frame();
    ASSERT_EQ(t.server->count(77), 1);
    EXPECT_EQ(t.server->last(77)->integer(60), 3);
    EXPECT_EQ(t.tiles(), nullptr);
}

// Type 4 opens the full list. The first press on the limit button sorts upwards, so low with 1
// user precedes busy with 3.
TEST(RoomsFlow, DiceListSortsRefreshesBackAtTheLowestLevelAndJoins) {
    Flow t;
    auto low = named("low", "Low", 4, 1), busy = named("busy", "Busy", 4, 1),
         high = named("high", "High", 4, 2);
    low.UserCount = 1;
    busy.UserCount = 3;
    busy.UserMax = 8;
    t.fetch(4, {high, low, busy});
    ASSERT_NE(t.full(), nullptr);
    EXPECT_EQ(t.tiles(), nullptr);
    ASSERT_TRUE(t.driver.click(t.at("RoomListPrefab_Ex", "Panel/RoomListObject/SortBar/BtnLimit")));
    EXPECT_EQ(t.shownIds(), (std::vector<std::string>{"low", "busy"}));
    t.full()->TabLevelList[1]->onClick();
    EXPECT_EQ(t.shownIds(), (std::vector<std::string>{"high"}));

    // Refresh sends one more request and closes the list at once, so the reply below arrives with
    // no screen open.
    const int asked = t.server->count(66);
    ASSERT_TRUE(t.driver.click(t.at("RoomListPrefab_Ex", "Panel/BtnRefresh")));
    t.s.frame();
    EXPECT_EQ(t.server->count(66), asked + 1);
    EXPECT_EQ(t.full(), nullptr);
    t.d().dispatch(66, RoomList::part(R"([{"RoomID":"low","RoomType":4,"Level":1,"UserCount":1},
        {"RoomID":"high","RoomType":4,"Level":2}])",
                                      "1"));
    t.s.frame(3);
    ASSERT_NE(t.full(), nullptr) << "the controller adds it again";
    EXPECT_EQ(t.shownIds(), std::vector<std::string>{"low"});
    // The screen is a new one, so neither the limit sort nor the second tab chosen earlier
    // survives the refresh.
    EXPECT_TRUE(t.full()->isSortByName);
    EXPECT_FALSE(t.full()->isSortByLimit);

    ASSERT_TRUE(
        t.driver.click(t.at("RoomListPrefab_Ex", "Panel/RoomListObject/Scroll/Content/RoomRow")));
    t.s.frame();
    EXPECT_TRUE(t.heard("room_forward_join"));
    EXPECT_EQ(t.full(), nullptr);
}

// Type 9 opens the full list with its create button. The key is left empty, so a public room is
// sent, and the events are cleared before the reply so that only the reply can account for the
// join.
TEST(RoomsFlow, VideoChatCreatePanelSendsAndTheReplyJoinsTheNewRoom) {
    Flow t;
    t.fetch(9, {named("v", "V", 9, 1)});
    ASSERT_NE(t.full(), nullptr);
    const std::string form = "Panel/CreateRoomObject/";
    ASSERT_TRUE(t.driver.click(t.at("RoomListPrefab_Ex", "Panel/BtnCreateRoom")));
    t.driver.type(t.at("RoomListPrefab_Ex", form + "TxtRoomName"), "Movie night");
    t.driver.type(t.at("RoomListPrefab_Ex", form + "TxtDescription"), "Films");
    ASSERT_TRUE(t.driver.click(t.at("RoomListPrefab_Ex", form + "BtnCreate")));
    t.s.frame();
    ASSERT_EQ(t.server->count(60), 1);
    t.events.clear();
    t.d().dispatch(60, reply(60, {{60, Value(R"({"RoomID":"N1","RoomType":9})")}}));
    EXPECT_TRUE(t.heard("room_forward_join"));
}

}  // namespace
}  // namespace quorva::lobby::testing
