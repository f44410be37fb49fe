#pragma once

#include <any>
#include <memory>
#include <string>

#include "common/rooms/RoomUserListModel.h"
#include "games/texas/TexasHoldemContextView.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasExtensionModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "games/texas/models/TexasProgressiveModel.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::games::texas::testing {

using common::testing::Logged;
using common::testing::reply;
using common::testing::roomItem;
using common::testing::Rooms;
using common::testing::Texts;

// A waiting table: "me" (the signed-in user, name "Me") at seat 1 with 500,
// "u-2" at seat 4 with 900; the big blind 101; one gift of each kind.
inline constexpr const char* kWaiting = R"({"TableState": 0, "BigBlindValue": 101, "MinBet": 80,
  "DealerIndex": 4, "SmallBlindIndex": 1, "BigBlindIndex": 4,
  "Players": [null, {"UserKey": "me", "UserName": "Me", "Credit": 500, "ThinkingTime": 15},
              null, null, {"UserKey": "u-2", "UserName": "Ann", "Credit": 900, "CurrentBet": 20}],
  "OwnCards": [11, 122], "OwnAlreadyPeekCard": ["u-2"], "OwnShieldCard": -1,
  "GiftList": [{"GiftType": 0, "GiftID": "beer"}, {"GiftType": 1, "GiftID": "rose"},
               {"GiftType": 2, "GiftID": "car"}, {"GiftType": 3, "GiftID": "fireworks"}]})";

// The status reply's table: the table and the jackpot.
Texts status(const std::string& table = kWaiting);
// A table of one text.
Texts params(std::uint8_t key, std::string json);

// A Texas room as the loader makes it, its RoomItem bound, not started; its
// active variant holds the three screens the status reply adds.
struct TexasRoom : Rooms {
    common::ModuleContextView& room = makeRoom<TexasHoldemContextView>(roomItem("T1", 8));

    TexasRoom() {
        auto views = get<common::IViewModel>(room);
        for (const char* name : {"VipGiftPrefab", "MobileRoomBottom", "MobileRoomLeave"}) {
            builtIn(std::string("Rooms/") + name);
            views->ActiveViewItem()->Prefabs->push_back(screen(name, name));
        }
        common::rebindRoomItem(room.Context()->injector(), roomItem("T1", 8));
        auto users = model<common::IRoomUserListModel>();
        auto ann = common::testing::user("u-2", "Ann");
        ann.AvatarItem = protocol::AvatarItem{};
        ann.AvatarItem->AvatarUrl = "/a/ann.png";
        ann.GenderTypeItem = protocol::GenderTypeItem{};
        ann.GenderTypeItem->Slug = "female";
        users->ADD(ann);
    }
    // Notes these names as "T1:name" (with the text when the data is one).
    void listen(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            note(room, name);
        }
    }
    void answer(std::int32_t code, net::ParameterTable table, std::int16_t rc = 0,
                std::string debug = {});
    void answer(std::int32_t code, const Texts& texts, std::int16_t rc = 0, std::string debug = {});
    void push(std::int32_t code, net::ParameterTable table);
    void push(std::int32_t code, const Texts& texts = {});
    // An event of one 64-bit number.
    void push(std::int32_t code, std::uint8_t key, std::int64_t number);
    void ask(std::int32_t code, std::any data = {}) { room.Dispatcher().dispatch(code, data); }
    // The waiting table applied; the gate open.
    void ready() { answer(101, status()); }

    template <class T>
    std::shared_ptr<T> model() {
        return get<T>(room);
    }
    std::shared_ptr<IManagerPlayerModel> players() { return model<IManagerPlayerModel>(); }
    std::shared_ptr<ITexasHoldemTableModel> table() { return model<ITexasHoldemTableModel>(); }
    std::shared_ptr<ITexasExtensionModel> extras() { return model<ITexasExtensionModel>(); }
};

}  // namespace quorva::games::texas::testing
