#pragma once

#include <memory>
#include <string>

#include "games/dice/DiceContextView.h"
#include "platform/net/Value.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::games::dice::testing {

using common::testing::reply;
using common::testing::roomItem;
using common::testing::Rooms;

inline constexpr const char* kUser = R"({"UserKey": "me", "UserName": "Me", "Credit": 5000})";
inline constexpr const char* kStatus =
    R"({"GamePlayTime": 30, "DiceState": 1, "DiceSettingItem": {"CreditRequiredToDeal": 100,
        "CurrentGameId": 7}})";
inline constexpr const char* kBoxes =
    R"([{"ID": 1}, {"ID": 2}, {"ID": 3}, {"ID": 4}, {"ID": 5}, {"ID": 6}, {"ID": 7}, {"ID": 8}])";
inline constexpr const char* kHistory = R"([{"GameId": 6}])";

inline net::ParameterTable snapshot(const char* status = kStatus) {
    net::ParameterTable p;
    p.set(114, net::Value(std::string(status)));
    p.set(121, net::Value(std::string(kHistory)));
    p.set(122, net::Value(std::string(kBoxes)));
    p.set(126, net::Value(std::string("{}")));
    return p;
}

// Answers the room's table status (103) with every box but `missing`, then
// pushes another player's bet (160) of `amount` on that box, both through
// the room's handlers.
inline void betOnABoxTheSnapshotLeftOut(common::ModuleContextView& room, int missing,
                                        std::int64_t amount) {
    std::string boxes;
    for (int code = 1; code <= 8; ++code) {
        if (code != missing) {
            boxes += (boxes.empty() ? "[" : ", ") + std::string(R"({"ID": )") +
                     std::to_string(code) + "}";
        }
    }
    auto status = snapshot();
    status.set(122, net::Value(boxes + "]"));
    room.Dispatcher().dispatch(103, reply(103, std::move(status)));
    net::ParameterTable bet;
    bet.set(112, net::Value(std::string(R"({"Credit": 900})")));
    bet.set(113, net::Value(std::string(R"({"Credit": 900})")));
    bet.set(103, net::Value(R"({"UserKey": "ann-key", "BetOn": )" + std::to_string(missing) +
                            R"(, "Amount": )" + std::to_string(amount) + "}"));
    bet.set(115, net::Value(std::string(R"({"UserKey": "ann-key", "UserName": "Ann"})")));
    room.Dispatcher().dispatch(160, common::testing::pushed(160, std::move(bet)));
}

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
                std::string debug = {}) {
        room.Dispatcher().dispatch(
            code, reply(static_cast<std::uint8_t>(code), std::move(table), rc, std::move(debug)));
    }
    template <class T>
    std::shared_ptr<T> model() {
        return get<T>(room);
    }
};

}  // namespace quorva::games::dice::testing
