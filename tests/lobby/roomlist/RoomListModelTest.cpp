/*
 * Checks the two list models on their own, filled directly instead of by server replies.
 * RoomListModel is asked for its derived views: rooms of a level in display order, the levels
 * present, the game type and a lookup by id. RoomTypeModel is checked for how often it raises
 * UPDATE, which needs a dispatcher assigned before the first ADD.
 */
#include <gtest/gtest.h>

#include "lobby/roomlist/RoomListModel.h"
#include "lobby/roomlist/RoomTypeModel.h"
#include "tests/lobby/roomlist/RoomListFixture.h"

namespace quorva::lobby::testing {
namespace {

// Dereferences RoomID unchecked, so the rooms passed in need an id.
std::vector<std::string> ids(const std::vector<protocol::RoomItem>& rooms) {
    std::vector<std::string> out;
    for (const auto& r : rooms) {
        out.push_back(*r.RoomID);
    }
    return out;
}

// In the first row level 1 holds A (persistent, 3 users), B (10 users) and C (persistent, 5
// users). Persistent rooms win over user count, which gives C, A, B; D is left out because it has
// level 2.
TEST(RoomListModelRows, LevelsOrderingLookupAndGameType) {
    struct Row {
        const char* name;
        std::vector<protocol::RoomItem> list;
        std::int32_t level;
        std::vector<std::string> byLevel;
        std::vector<std::int32_t> levels;
        // Taken from the first room: in the third row only that one is typed 9, and 9 is expected.
        // An empty list gives -1.
        std::int32_t gameType;
    };
    // Takes the room by value, so the change is made to a copy that is then returned.
    auto typed = [](protocol::RoomItem r, std::int32_t type) {
        r.RoomType = type;
        return r;
    };
    const Row rows[] = {
        {"persistent first, then more users",
         {room("A", 1, 3, true), room("B", 1, 10), room("C", 1, 5, true), room("D", 2, 1)},
         1,
         {"C", "A", "B"},
         {1, 2},
         5},
        {"ties keep list order",
         {room("A", 1, 4), room("B", 1, 4), room("C", 1, 4, true), room("D", 1, 4, true)},
         1,
         {"C", "D", "A", "B"},
         {1},
         5},
        {"levels distinct and ascending",
         {typed(room("A", 3), 9), room("B", 1), room("C", 3), room("D", 2)},
         3,
         {"A", "C"},
         {1, 2, 3},
         9},
        {"empty list", {}, 1, {}, {}, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RoomListModel m;
        m.RoomList(row.list);
        EXPECT_EQ(ids(m.GetRoomListByLevel(row.level)), row.byLevel);
        EXPECT_EQ(m.RoomLevel(), row.levels);
        EXPECT_EQ(m.GetGameType(), row.gameType);
        EXPECT_EQ(ids(m.RoomList()), ids(row.list)) << "the list itself is not reordered";
    }
}

// Two rooms share the id R1 and the earlier one is found, hence level 1. Case matters, and an
// empty id finds nothing.
TEST(RoomListModelRows, GetRoomItemIsExactAndFirst) {
    RoomListModel m;
    auto first = room("R1", 1, 1);
    auto second = room("R1", 2, 2);
    m.ADD(first);
    m.ADD(second);
    ASSERT_TRUE(m.GetRoomItem("R1"));
    EXPECT_EQ(m.GetRoomItem("R1")->Level, 1);
    EXPECT_FALSE(m.GetRoomItem("r1"));
    EXPECT_FALSE(m.GetRoomItem(""));
    m.CLEAR();
    EXPECT_FALSE(m.GetRoomItem("R1"));
}

TEST(RoomTypeModelUpdates, EveryAdditionRaisesOneUpdate) {
    auto dispatcher = std::make_shared<ioc::EventDispatcher>();
    int updates = 0;
    dispatcher->addListener(RoomTypeModel::UPDATE, [&] { ++updates; });
    RoomTypeModel m;
    m.dispatcher = dispatcher;
    m.ADD(std::vector<protocol::GameItem>{});
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(m.RoomTypeList().empty());
    m.ADD(std::vector<protocol::GameItem>{game(5, "a"), game(4, "b")});
    m.ADD(game(9, "c"));
    // One update per call, not per game: the empty list, the list of two and the single game make
    // three.
    EXPECT_EQ(updates, 3);
    ASSERT_EQ(m.RoomTypeList().size(), 3u);
    EXPECT_EQ(m.RoomTypeList()[2].gameType, 9);
}

}  // namespace
}  // namespace quorva::lobby::testing
