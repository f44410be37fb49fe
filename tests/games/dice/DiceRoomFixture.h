#pragma once

#include <memory>
#include <string>

#include "games/dice/DiceContextView.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::games::dice::testing {

using common::testing::reply;
using common::testing::roomItem;
using common::testing::Rooms;
using common::testing::Texts;

inline constexpr const char* kUser = R"({"UserKey": "me", "UserName": "Me", "Credit": 5000})";
inline constexpr const char* kStatus =
    R"({"GamePlayTime": 30, "DiceState": 1, "DiceSettingItem": {"CreditRequiredToDeal": 100,
        "CurrentGameId": 7}})";
inline constexpr const char* kBoxes =
    R"([{"ID": 1}, {"ID": 2}, {"ID": 3}, {"ID": 4}, {"ID": 5}, {"ID": 6}, {"ID": 7}, {"ID": 8}])";
inline constexpr const char* kHistory = R"([{"GameId": 6}])";

// The table status reply's table.
Texts snapshot(const char* status = kStatus);

// Answers the room's table status (103) with every box but `missing`, then
// pushes another player's bet (160) of `amount` on that box, both through
// the room's handlers.
void betOnABoxTheSnapshotLeftOut(common::ModuleContextView& room, int missing, std::int64_t amount);

// A dice room as the loader makes it, its RoomItem bound, not started.
struct DiceRoom : Rooms {
    common::ModuleContextView& room = makeRoom<DiceContextView>(roomItem("D1", 4));
    DiceRoom() {
        for (const char* name : {"prefab_add", "prefab_remove", "change_view", "start_view"}) {
            note(room, name);
        }
        common::rebindRoomItem(room.Context()->injector(), roomItem("D1", 4));
    }
    void answer(std::int32_t code, net::ParameterTable table, std::int16_t rc = 0,
                std::string debug = {});
    void answer(std::int32_t code, const Texts& texts, std::int16_t rc = 0, std::string debug = {});
    template <class T>
    std::shared_ptr<T> model() {
        return get<T>(room);
    }
};

}  // namespace quorva::games::dice::testing
