#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/tienlen/TienLenContextView.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/rules/CardIdReader.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::games::tienlen::testing {

using common::testing::pushed;
using common::testing::reply;
using common::testing::roomItem;
using common::testing::Rooms;
using common::testing::Texts;

// Seat records as the server writes them.
inline std::string seatJson(const std::string& key, const std::string& name,
                            std::int64_t credit = 20000) {
    return R"({"UserKey": ")" + key + R"(", "UserName": ")" + name + R"(", "BuyInCredit": )" +
           std::to_string(credit) + R"(, "RemainCards": 13})";
}

// A snapshot: Players and HoldSSlotUserName as given (JSON array texts).
inline std::string statusJson(int state, const std::string& players,
                              const std::string& held = R"(["", "", "", ""])",
                              const std::string& extra = {}) {
    return R"({"TableState": )" + std::to_string(state) + R"(, "Players": )" + players +
           R"(, "HoldSSlotUserName": )" + held + R"(, "LatestCards": [30, 31], "HoldInfo": "h",
              "HoldAmount": 7, "ForceCard": 30, "UnSitHolderCredit": 9)" +
           (extra.empty() ? "" : ", " + extra) + "}";
}

// The snapshot reply's table: the status and, unless empty, the jackpot.
Texts statusReply(const std::string& status, const std::string& jackpot = R"({"Prize": 500})");

// A Tien Len room as the loader makes it, its RoomItem bound, not started,
// with a phone layout that holds the bottom bar and the leave button. It
// notes the names the table hears, in order, with their text or number (a
// name's listeners run after its bound command, so a command's own dispatches
// come first).
struct TienLenRoom : Rooms {
    static constexpr const char* kNames[] = {"prefab_add",
                                             "prefab_remove",
                                             "change_view",
                                             "init_game",
                                             "rotate",
                                             "tienlen_update_players",
                                             "tienlen_update_player",
                                             "tienlen_game_state_changed",
                                             "autosit_if_need",
                                             "create_current_playing_cards",
                                             "put_selected_cards",
                                             "create_own_cards",
                                             "tienlen_force_card",
                                             "update_button_state",
                                             "tienlen_step_info",
                                             "tienlen_buyin",
                                             "tienlen_flip_card_info",
                                             "tienlen_private_cards_info",
                                             "tienlen_money_streaming",
                                             "tienlen_start_game",
                                             "tienlen_wininfo",
                                             "tienlen_hold_credit_info",
                                             "tienlen_deal_card",
                                             "tienlen_sit_down",
                                             "tienlen_can_not_move_error",
                                             "tienlen_can_not_move",
                                             "UPDATE_MESSAGE",
                                             "progressive_item_update",
                                             "giftquick",
                                             "giftstay",
                                             "giftvip",
                                             "gifteffect",
                                             "buyin_fail"};

    common::ModuleContextView& room = makeRoom<TienLenContextView>(roomItem("T1", 5));
    std::vector<std::string> order;

    TienLenRoom() {
        auto views = get<common::IViewModel>(room);
        auto phone = variant("phone5");
        phone->Prefabs->push_back(screen("MobileRoomBottom", "Game"));
        phone->Prefabs->push_back(screen("MobileRoomLeave", "Game"));
        views->ADD(phone);
        views->SetActiveViewItem("phone5");
        common::rebindRoomItem(room.Context()->injector(), roomItem("T1", 5));
        for (const char* name : kNames) {
            room.Dispatcher().addListener(name, [this, name](const ioc::Event& e) {
                std::string entry = name;
                if (auto text = e.text()) {
                    entry += "=" + std::string(*text);
                } else if (auto number = e.number()) {
                    entry += "=" + std::to_string(*number);
                }
                order.push_back(entry);
            });
        }
    }
    void answer(std::int32_t code, net::ParameterTable table, std::int16_t rc = 0,
                std::string debug = {});
    void answer(std::int32_t code, const Texts& texts, std::int16_t rc = 0, std::string debug = {});
    void push(std::int32_t code, net::ParameterTable table);
    void push(std::int32_t code, const Texts& texts);
    // The payload under the event's own key (its code less 20).
    void push(std::int32_t code, const std::string& payload);
    // A table after its first snapshot: seats 0 and 1 taken by me and p1.
    void open(int state = 0) {
        answer(101,
               statusReply(statusJson(state, "[" + seatJson("me", "Me") + "," +
                                                 seatJson("p1", "player1") + ", null, null]")));
        order.clear();
        heard.clear();
    }
    template <class T>
    std::shared_ptr<T> model() {
        return get<T>(room);
    }
    PlayerItemPtr seat(int i) { return model<ITienLenGameModel>()->GetPlayer(i)->PlayerItem(); }
};

}  // namespace quorva::games::tienlen::testing
