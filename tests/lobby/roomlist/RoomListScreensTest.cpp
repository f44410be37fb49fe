#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/config/ConfigModel.h"
#include "lobby/roomlist/MobileRoomListViewController.h"
#include "tests/lobby/roomlist/RoomListFixture.h"

namespace quorva::lobby::testing {
namespace {

using S = RoomListStates;

// The room-list module with its phone controller, both room screens in its
// view variant and the server configuration the controller reads.
struct Controlled : RoomList {
    std::shared_ptr<common::ConfigModel> config = std::make_shared<common::ConfigModel>();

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
        machine()->GetRoomList(game(5, "G"));
        const std::string rooms = roomType < 0 ? "[]"
                                               : R"([{"RoomID":"r1","Level":1,"RoomType":)" +
                                                     std::to_string(roomType) + "}]";
        d().dispatch(66, part(rooms, "1"));
        s.frame();
    }
    bool showsOnly(const std::string& screen) {
        const std::string other =
            screen == "RoomListPrefab" ? "RoomListPrefab_Ex" : "RoomListPrefab";
        return Rooms::shows(*view, screen) && !Rooms::shows(*view, other);
    }
};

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
        EXPECT_EQ(t.state(), S::room_list_ready);
    }
}

TEST(RoomListController, ReadsTheMachinesStateNotTheEventsData) {
    Controlled t(true, "user");
    t.d().dispatch("action_state_change_room_list", S::show_room_list);
    t.s.frame();
    EXPECT_FALSE(Rooms::shows(*t.view, "RoomListPrefab"));
    EXPECT_FALSE(Rooms::shows(*t.view, "RoomListPrefab_Ex"));
}

}  // namespace
}  // namespace quorva::lobby::testing
