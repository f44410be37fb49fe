/*
 * Plays server events into a dice room and checks what becomes of the models, the clock, the state
 * and the events for the screens. Game sets up the room with a known player and starts noting
 * after the snapshot; push() then dispatches one event code with its numbered text parameters. The
 * tests run a whole game, then look at settlement, foreign and own items, tournament data, a room
 * without a snapshot, malformed events and codes nobody handles.
 */
#include <gtest/gtest.h>

#include "common/models/BaseClockModel.h"
#include "games/dice/models/IDiceBetMoveHistoryModel.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceHistoryModel.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceTourModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/models/IDiceWinModel.h"
#include "tests/games/dice/DiceRoomFixture.h"

namespace quorva::games::dice {
namespace {

using namespace testing;
using Params = std::vector<std::pair<std::uint8_t, std::string>>;

// The credit differs from 0, so a dealer stored from a dropped event would be noticed.
constexpr const char* kDealer = R"({"Credit": 900})";
constexpr const char* kOthersUser = R"({"UserKey": "ann-key", "UserName": "Ann", "Credit": 1})";
// The 4000 differs from the 5000 the player starts with, which shows whether an event replaced the
// account.
constexpr const char* kMyUser =
    R"({"UserKey": "me", "UserName": "Me", "Credit": 4000, "LimitCount": 1})";

// A dice room after its snapshot, the player "me" holding 5000, noting the
// table's events and every state it passes.
struct Game : DiceRoom {
    // The numbers carried by the state changes, in order; -1 stands for a change that carried
    // none.
    std::vector<std::int32_t> states;
    std::vector<std::int64_t> announcedWins;

    explicit Game(bool snapshotTaken = true) {
        protocol::dice::DiceUserItem me;
        me.UserKey = "me";
        me.Credit = 5000;
        model<IDiceUserModel>()->DiceUserItem(me);
        if (snapshotTaken) {
            // The listeners below are added only after the snapshot is answered, so the lists
            // begin with what the test itself pushes.
            answer(103, snapshot());
        }
        for (const char* name : {"bet_event", "move_event", "event_user_win"}) {
            note(room, name);
        }
        room.Dispatcher().addListener("state_change", [this](const ioc::Event& e) {
            states.push_back(static_cast<std::int32_t>(e.number().value_or(-1)));
        });
        // The event's name is already noted above; this second listener keeps the amounts, so that
        // their order can be checked.
        room.Dispatcher().addListener("event_user_win", [this](const ioc::Event& e) {
            if (const auto* win = e.dataAs<protocol::dice::WinItem>()) {
                announcedWins.push_back(win->TotalWin);
            }
        });
        heard.clear();
        server->sent.clear();
    }
    // The code is used twice, as the key of the dispatch and, cut to a byte, inside the event, so
    // it has to stay below 256. The tests read the models straight after a push and so count on
    // the handler having finished.
    void push(std::int32_t code, const Params& params = {}) {
        room.Dispatcher().dispatch(
            code, common::testing::textPushed(static_cast<std::uint8_t>(code), params));
    }
    // Adds both dealer parameters to a copy of the list. A move without them is dropped, as the
    // malformed rows show.
    static Params withDealers(Params params) {
        params.emplace_back(112, kDealer);
        params.emplace_back(113, kDealer);
        return params;
    }
    // -1 means that the box is not held at all, which differs from a held box with nothing on it.
    std::int64_t box(std::int32_t code) {
        const auto held = model<IDiceItemModel>()->DiceItem(code);
        return held ? held->Amount : -1;
    }
    std::int64_t credit() { return model<IDiceUserModel>()->DiceUserItem()->Credit; }
};

// The key goes into the JSON without escaping, so it must not contain quotes or backslashes.
std::string bet(const char* key, int on, long amount) {
    return "{\"UserKey\": \"" + std::string(key) + "\", \"BetOn\": " + std::to_string(on) +
           ", \"Amount\": " + std::to_string(amount) + "}";
}
std::string move(const char* key, int from, int to, long amount) {
    return "{\"UserKey\": \"" + std::string(key) + "\", \"MoveFrom\": " + std::to_string(from) +
           ", \"MoveTo\": " + std::to_string(to) + ", \"Amount\": " + std::to_string(amount) + "}";
}
std::string die(int face) {
    return "{\"WhichDice\": " + std::to_string(face) + "}";
}
// The totals are deliberately out of order, and none of the keys is the player's, so the account
// must stay untouched.
constexpr const char* kWins =
    R"([{"UserKey": "a", "TotalWin": 500, "UserCredit": 1}, {"UserKey": "b", "TotalWin": -200},
        {"UserKey": "c", "TotalWin": 0}])";

TEST(DiceEvents, OneScriptedGameRunsThroughItsStatesInOrder) {
    Game t;
    auto clockOf = [&] {
        return t.room.Context()->injector().get<common::ICountDownClockModel>(
            common::GameClockModel::NAME);
    };
    t.push(165);
    t.push(166);
    // This setting gives the game its id, 40, which the history row must carry after the draw.
    t.push(167, Game::withDealers({{128, R"({"CurrentGameId": 40, "CreditRequiredToDeal": 5})"}}));
    EXPECT_GT(clockOf()->CurrentTime(), 0);
    t.push(160, Game::withDealers({{103, bet("me", 7, 300)}, {115, kMyUser}}));
    t.push(160, Game::withDealers({{103, bet("ann-key", 7, 50)}, {115, kOthersUser}}));
    t.push(161, Game::withDealers({{104, move("me", 7, 1, 100)}, {115, kMyUser}}));
    // Box 7 holds 300 + 50 = 350 after the two bets, and moving 100 to box 1 leaves 250 there. The
    // credit is the 4000 from the player's own item, not a sum worked out from the bets.
    EXPECT_EQ(t.box(7), 250);
    EXPECT_EQ(t.box(1), 100);
    EXPECT_EQ(t.credit(), 4000);
    // Two bets were placed, but only the player's own goes into this list.
    EXPECT_EQ(t.model<IDiceBetMoveHistoryModel>()->BetList().size(), 1u);
    EXPECT_EQ(t.model<IDiceBetMoveHistoryModel>()->MoveList().size(), 1u);
    t.push(168);
    // Code 168 sets the clock that 167 started back to 0.
    EXPECT_EQ(clockOf()->CurrentTime(), 0);
    t.push(169, {{106, die(1)}});
    t.push(170, {{107, die(2)}});
    t.push(171, {{108, die(6)}});
    t.push(172, {{106, die(1)}, {107, die(2)}, {108, die(6)}});
    const auto& history = t.model<IDiceHistoryModel>()->HistoryList();
    ASSERT_FALSE(history.empty());
    // The newest game stands at the front of the history.
    EXPECT_EQ(history.front()->GameId, 40);
    EXPECT_EQ(history.front()->Win3, 6);
    t.push(173, Game::withDealers({{123, kWins}}));

    // Twelve pushes pass eight states, and 2 is not among them. 172 leads to 8 and 173 to 9, as
    // further tests show on their own.
    const std::vector<std::int32_t> states = {1, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(t.states, states);
    // Nothing in the game makes the client send a request.
    EXPECT_TRUE(t.server->sent.empty());
    // Ann's bet is announced like the player's own, and the settlement gives one event for each of
    // its three items.
    const std::vector<std::string> told = {"D1:bet_event",      "D1:bet_event",
                                           "D1:move_event",     "D1:event_user_win",
                                           "D1:event_user_win", "D1:event_user_win"};
    EXPECT_EQ(t.heard, told);

    // The next game clears the boxes and the player's own lists.
    t.push(165);
    EXPECT_EQ(t.box(7), 0);
    EXPECT_TRUE(t.model<IDiceBetMoveHistoryModel>()->BetList().empty());
    EXPECT_EQ(t.model<IDiceUserModel>()->LimitBetMove(), 0);
}

TEST(DiceEvents, SettlementIsStoredSortedAndAnnouncedInTheServersOrder) {
    Game t;
    std::vector<std::int32_t> statesAtWins;
    t.room.Dispatcher().addListener("event_user_win", [&](const ioc::Event&) {
        // Reading the state during each announcement fixes the order: all three wins are told
        // while it is still 1, and only then does it become 9.
        statesAtWins.push_back(t.model<IDiceStateModel>()->GameState());
    });
    t.push(173, Game::withDealers({{123, kWins}}));
    std::vector<std::int64_t> stored;
    for (const auto& win : t.model<IDiceWinModel>()->ListWinItem()) {
        stored.push_back(win->TotalWin);
    }
    // The model keeps the wins in ascending order of TotalWin, while the announcements follow the
    // list as it was sent.
    EXPECT_EQ(stored, (std::vector<std::int64_t>{-200, 0, 500}));
    EXPECT_EQ(t.announcedWins, (std::vector<std::int64_t>{500, -200, 0}));
    EXPECT_EQ(statesAtWins, (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_EQ(t.states, std::vector<std::int32_t>{9});
    EXPECT_EQ(t.credit(), 5000);  // no item of the player's own

    // An item under the player's key sets the credit to its UserCredit; the missing TotalWin
    // doesn't matter for that.
    t.push(173, Game::withDealers({{123, R"([{"UserKey": "me", "UserCredit": 7000}])"}}));
    EXPECT_EQ(t.credit(), 7000);
}

TEST(DiceEvents, OnlyThePlayersOwnItemsChangeTheAccount) {
    Game t;
    // A foreign win is announced to the screens but leaves the account alone.
    t.push(163, {{109, R"({"UserKey": "ann-key", "UserCredit": 99})"}});
    EXPECT_EQ(t.credit(), 5000);
    EXPECT_TRUE(t.heardEntry("D1:event_user_win"));
    t.push(163, {{109, R"({"UserKey": "me", "UserCredit": 6000})"}});
    EXPECT_EQ(t.credit(), 6000);

    // A bet larger than the bettor's credit is stored as the server sent it.
    t.push(160, Game::withDealers({{103, bet("ann-key", 2, 1'000'000)}, {115, kOthersUser}}));
    EXPECT_EQ(t.box(2), 1'000'000);
    EXPECT_EQ(t.credit(), 6000);
    EXPECT_TRUE(t.model<IDiceBetMoveHistoryModel>()->BetList().empty());
}

TEST(DiceEvents, TournamentDataSetsOnlyANewStateAndResetsTheAccountInWaiting) {
    Game t;
    const Params waiting = {{125, "17"}, {124, "{}"}};
    t.push(180, waiting);
    EXPECT_EQ(t.credit(), 0);
    // The credit is raised in between so that the second reset can be seen. The repeated state 17
    // is not announced again, yet the account goes back to 0.
    t.model<IDiceUserModel>()->UpdateCredit(300);
    t.push(180, waiting);
    EXPECT_EQ(t.states, std::vector<std::int32_t>{17});
    EXPECT_EQ(t.credit(), 0);
    EXPECT_TRUE(t.model<IDiceTourModel>()->DiceTourItem());

    // A state number other than the waiting one is taken over as it is.
    t.push(180, {{125, "42"}, {124, "{}"}});
    EXPECT_EQ(t.model<IDiceStateModel>()->GameState(), 42);
}

TEST(DiceEvents, DrawDoneBeforeAnySettingAddsNoRowsButSetsTheState) {
    // Without the snapshot there is no game setting, so a finished draw has no game to be written
    // down under.
    Game t(false);
    t.push(172, {{106, die(1)}, {107, die(2)}, {108, die(3)}});
    EXPECT_TRUE(t.model<IDiceHistoryModel>()->HistoryList().empty());
    EXPECT_TRUE(t.model<IDiceMessageModel>()->AllList().empty());
    EXPECT_EQ(t.states, std::vector<std::int32_t>{8});

    // Before the snapshot the boxes are not held: a bet changes no box but
    // still reaches the screens.
    t.push(160, Game::withDealers({{103, bet("ann-key", 2, 10)}, {115, kOthersUser}}));
    EXPECT_EQ(t.model<IDiceItemModel>()->DiceItem(2), nullptr);
    EXPECT_TRUE(t.heardEntry("D1:bet_event"));
}

TEST(DiceEvents, MalformedEventsAreDroppedWholeWithOneLogLine) {
    struct Row {
        const char* name;
        std::int32_t code;
        Params params;
    };
    // Each row spoils one thing and leaves the rest readable. The first has good dealers and a
    // good bet and lacks only the user, so a handler that stored the parts as it read them would
    // be caught by the checks below. Boxes 0 and 9 and faces 0 and 7 are values that must be
    // refused.
    const Row rows[] = {
        {"bet without its user", 160, Game::withDealers({{103, bet("me", 2, 10)}})},
        {"bet not JSON", 160, Game::withDealers({{103, "not json"}, {115, kMyUser}})},
        {"bet on box 0", 160, Game::withDealers({{103, bet("me", 0, 10)}, {115, kMyUser}})},
        {"bet on box 9", 160, Game::withDealers({{103, bet("me", 9, 10)}, {115, kMyUser}})},
        {"move to box 9", 161, Game::withDealers({{104, move("me", 1, 9, 10)}, {115, kMyUser}})},
        {"move without dealers", 161, {{104, move("me", 1, 2, 10)}, {115, kMyUser}}},
        {"die showing 0", 169, {{106, die(0)}}},
        {"die showing 7", 171, {{108, die(7)}}},
        {"dice done with a 7", 172, {{106, die(1)}, {107, die(7)}, {108, die(3)}}},
        {"settlement holding null", 173, Game::withDealers({{123, "[null]"}})},
        {"settlement of the wrong shape", 173, Game::withDealers({{123, R"({"a": 1})"}})},
        {"win without its item", 163, {}},
        {"play without a setting", 167, Game::withDealers({})},
        {"tournament without a state", 180, {{124, "{}"}}},
        {"golden pot not JSON", 181, {{126, "{"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new room for each row keeps one row's leftovers out of the next.
        Game t;
        common::testing::Logged logged;
        t.push(row.code, row.params);
        EXPECT_TRUE(t.states.empty());
        EXPECT_TRUE(t.heard.empty());
        EXPECT_EQ(t.box(2), 0);
        EXPECT_EQ(t.credit(), 5000);
        // A snapshot room starts with a dealer credit of 0, so the 900 sent along must not have
        // arrived.
        EXPECT_EQ(t.model<IDiceDealerModel>()->ServerDealerItem()->Credit, 0);
        int errors = 0;
        // Only lines of level Error are counted; lines of other levels may appear beside them.
        for (const auto& [level, line] : logged.lines) {
            errors += level == log::Level::Error ? 1 : 0;
        }
        EXPECT_EQ(errors, 1);
    }
}

TEST(DiceEvents, UnboundCodesChangeNothingAndAreLoggedOnce) {
    Game t;
    common::testing::Logged logged;
    // The parameters would make a valid bet under 160, so it is the code alone that keeps it from
    // being applied.
    for (std::int32_t code : {162, 174, 175, 176, 177, 178, 179, 105, 106, 107, 162}) {
        t.push(code, Game::withDealers({{103, bet("me", 2, 10)}, {115, kMyUser}}));
    }
    EXPECT_TRUE(t.states.empty());
    EXPECT_TRUE(t.heard.empty());
    EXPECT_EQ(t.box(2), 0);
    int unhandled = 0;
    for (const auto& [level, line] : logged.lines) {
        unhandled += line.find("unhandled code") != std::string::npos ? 1 : 0;
    }
    // Eleven pushes, but 162 comes twice and is logged only the first time, which leaves ten
    // lines.
    EXPECT_EQ(unhandled, 10);
}

}  // namespace
}  // namespace quorva::games::dice
