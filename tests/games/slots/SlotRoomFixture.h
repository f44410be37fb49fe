/*
 * Builds the messages a slot room receives and the room that receives them. The builders fill
 * protocol items with small fixed values, js turns an item into JSON text, and statusReply and
 * resultEvent gather the items in parameter tables under numeric keys. A test feeds such a table
 * in with answer or push, then looks at the models through get, at the events noted by listen, or
 * at the snapshot from models. Anything that goes through room() needs open to have run first.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/slots/SlotContextView.h"
#include "games/slots/models/SlotBonusCardModel.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotDoubleDownModel.h"
#include "games/slots/models/SlotHistoryModel.h"
#include "games/slots/models/SlotLineModel.h"
#include "games/slots/models/SlotMachineListModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotProgressiveModel.h"
#include "games/slots/models/SlotReelModel.h"
#include "games/slots/models/SlotStateModel.h"
#include "games/slots/models/SlotUserModel.h"
#include "games/slots/models/SlotVisibleReelModel.h"
#include "platform/net/Value.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::games::slots::testing {

namespace wire = protocol::slots;
using common::testing::pushed;
using common::testing::reply;
using common::testing::Rooms;

// A window whose reel r shows the stops r*10 + 1 .. r*10 + 3; `cells` per reel.
inline wire::ReelVisibleItem window(std::size_t cells = 3) {
    wire::ReelVisibleItem w;
    // The pointers let the loop reach five separately named members by index.
    json::List<wire::ReelItem>* reels[] = {&w.Reel1, &w.Reel2, &w.Reel3, &w.Reel4, &w.Reel5};
    for (int r = 0; r < 5; ++r) {
        std::vector<wire::ReelItem> list;
        for (std::size_t row = 0; row < cells; ++row) {
            wire::ReelItem cell;
            // Reel 1 gets 11, 12, 13 and reel 5 gets 51, 52, 53. The numbers stay unique up to ten
            // cells per reel; an eleventh cell on reel 1 would be 21, the first stop of reel 2.
            cell.StopNum = (r + 1) * 10 + static_cast<int>(row) + 1;
            cell.URL = "sym" + std::to_string(row);
            list.push_back(cell);
        }
        *reels[r] = list;
    }
    return w;
}

inline wire::WinItem win(int line, std::int64_t amount, std::vector<wire::LocItem> cells = {}) {
    wire::WinItem w;
    w.LineNum = line;
    w.Amount = amount;
    // Counted before the move below, after which the vector can't be relied on to hold its cells.
    // Three cells give 3, the default argument gives 0.
    w.MatchCount = static_cast<int>(cells.size());
    w.LocList = std::move(cells);
    return w;
}

// A player key of "me" gives the name "Player me"; an empty key leaves both the user key and the
// name empty.
inline wire::MachineItem machine(std::string id, json::Text player) {
    wire::MachineItem m;
    m.MachineId = std::move(id);
    m.RoomId = "R1";
    m.UserKey = player;
    m.UserName = player ? json::Text("Player " + *player) : json::Text();
    m.BetAmountPerLine = 100;
    m.SpinCount = 12;
    return m;
}

inline wire::SlotUserItem player(std::string key, std::int64_t credit) {
    wire::SlotUserItem u;
    u.UserKey = std::move(key);
    u.UserName = "Me";
    u.Credit = credit;
    u.gameCredit = 1;
    return u;
}

// Structured values travel as JSON text inside a net::Value, while the room id and the state are
// set directly.
template <class T>
net::Value js(const T& value) {
    return net::Value(json::write(value));
}

// The parameters of a good status reply for machine `id` played by `owner`.
inline net::ParameterTable statusReply(std::string id, json::Text owner, std::int32_t state) {
    net::ParameterTable p;
    p.set(64, net::Value("R1"));
    p.set(104, js(machine(std::move(id), owner)));
    // The user item is "me" whatever the owner is, so passing another owner or an empty one
    // describes a machine that this user isn't playing.
    p.set(103, js(player("me", 5000)));
    wire::BonusItem bonus;
    bonus.FreeSpinLeft = 2;
    p.set(112, js(bonus));
    wire::DoubleDownItem gamble;
    gamble.TimeX = 2;
    p.set(119, js(gamble));
    p.set(114, js(window()));
    wire::BonusCardItem card;
    card.Index = 1;
    p.set(118, js(std::vector<wire::BonusCardItem>{card}));
    wire::ProgressiveItem pools;
    pools.Five = 1000.5;
    p.set(121, js(pools));
    wire::LineItem line;
    line.LineNum = 1;
    line.One = 1;
    p.set(123, js(std::vector<wire::LineItem>{line}));
    // Five consecutive keys, 105 to 109, get one strip of 20 default cells apiece.
    for (std::uint8_t key = 105; key <= 109; ++key) {
        p.set(key, js(std::vector<wire::ReelItem>(20)));
    }
    p.set(110, net::Value(state));
    return p;
}

// The parameters of a spin result (162) or a free-spin result (169).
inline net::ParameterTable resultEvent(bool freeSpin, std::int64_t betLevel = 3) {
    net::ParameterTable p;
    p.set(64, net::Value("R1"));
    p.set(103, js(player("me", 4700)));
    p.set(104, js(machine("7", json::Text("me"))));
    wire::SpinItem spin;
    spin.MachineId = "7";
    spin.UserKey = "me";
    spin.BetCreditPerLine = betLevel;
    spin.TotalWinAmount = 600;
    p.set(111, js(spin));
    p.set(114, js(window()));
    // This line win accounts for the whole TotalWinAmount of 600, since the two items under 116
    // and 117 have amount 0. Its three cells make MatchCount 3.
    p.set(115, js(std::vector<wire::WinItem>{win(3, 600, {{1, 0}, {2, 1}, {3, 2}})}));
    p.set(116, js(win(0, 0)));
    p.set(117, js(win(0, 0)));
    // Key 112 is present for a free spin alone; 9 left of 10 means one has been used.
    if (freeSpin) {
        wire::BonusItem bonus;
        bonus.FreeSpin = 10;
        bonus.FreeSpinLeft = 9;
        p.set(112, js(bonus));
    }
    return p;
}

// A slot room opened as the loader opens it, its start run (the room's
// status asked), with the events it sends noted in order.
struct SlotRoomFixture {
    Rooms t;
    // Points at the view that openRoom returns by reference, and stays null until open() runs.
    common::ModuleContextView* view = nullptr;
    std::vector<std::string> events;

    // Opened at once unless the test connects the room to a server first.
    explicit SlotRoomFixture(bool openNow = true) {
        if (openNow) {
            open();
        }
    }
    void open() {
        view = &t.openRoom<SlotContextView>(common::testing::roomItem("R1", 6));
        // Drops the requests made while opening, so a test that counts sent messages starts from
        // zero.
        t.server->sent.clear();
    }
    common::ModuleContextView& room() { return *view; }
    template <class T>
    std::shared_ptr<T> get() {
        return Rooms::get<T>(room());
    }
    // Notes each dispatch of these names, with a number or text payload.
    void listen(std::initializer_list<std::string_view> names) {
        // The listener keeps the name as a string_view and the fixture as a raw pointer, so both
        // must outlive the dispatches. String literals meet this for the names.
        for (auto name : names) {
            room().Dispatcher().addListener(name, [this, name](const ioc::Event& e) {
                std::string entry(name);
                // A number is tried before a text: a payload of 3 is noted as "name=3", and an
                // event with neither is noted by its name alone.
                if (auto n = e.number()) {
                    entry += "=" + std::to_string(*n);
                } else if (auto text = e.text()) {
                    entry += "=" + std::string(*text);
                }
                events.push_back(entry);
            });
        }
    }
    void dispatch(std::int32_t code, std::any data = {}) {
        room().Dispatcher().dispatch(code, std::move(data));
    }
    void answer(std::uint8_t code, net::ParameterTable p, std::int16_t rc = 0,
                std::string debug = {}) {
        // The code is used twice, as the event dispatched in the room and as the code inside the
        // reply. An rc of 0 with no debug text is the default.
        dispatch(code, reply(code, std::move(p), rc, std::move(debug)));
    }
    void push(std::uint8_t code, net::ParameterTable p = {}) {
        dispatch(code, pushed(code, std::move(p)));
    }
    // Asks for the same id that open() gives the room.
    bool registered() const { return t.registered("R1"); }
    // Everything the twelve models hold, as one text.
    std::string models();
};

// Opens the room in its constructor, so a TEST_F body starts with a running room. A test that must
// act before opening can construct SlotRoomFixture with false and call open() itself.
struct SlotRoom : ::testing::Test, SlotRoomFixture {};

}  // namespace quorva::games::slots::testing
