/*
 * Feeds server events, written as JSON text, into a room and checks what they leave in the models
 * and which screen events they raise, in order. A pushed message travels through the room's
 * dispatcher to its handler, which changes the seat and table models and then raises named events
 * that the fixture collects in heard. Table supplies a room that has already had its first status,
 * with "me" and "u-2" seated; tests about the time before that use a plain TexasRoom. Rows that
 * change state get a new room each, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include "games/texas/models/RaiseLimits.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "tests/games/texas/TexasRoomFixture.h"

namespace quorva::games::texas {
namespace {

using namespace testing;

// Sitting and standing share one event and differ only in IsSitDown. The key is pasted in
// unescaped, so it must not contain quotes or backslashes.
std::string sitEvent(const std::string& key, int index, bool down, bool rejoin = false) {
    return R"({"rejoin": )" + std::string(rejoin ? "true" : "false") +
           R"(, "sisDownInfo": {"UserKey": ")" + key + R"(", "UserName": "N", "Index": )" +
           std::to_string(index) + R"(, "IsSitDown": )" + (down ? "true" : "false") + "}}";
}
// The bet is the player's whole bet on the street, not the chips just added; handlers work out the
// difference from the bet they have stored.
std::string player(const std::string& key, int status, long bet, long credit = 1000) {
    return R"({"UserKey": ")" + key + R"(", "UserName": ")" + key + R"(", "Status": )" +
           std::to_string(status) + R"(, "CurrentBet": )" + std::to_string(bet) +
           R"(, "Credit": )" + std::to_string(credit) + "}";
}

// A ready table whose seat models hold these bets and IsBet true.
struct Table : TexasRoom {
    Table() {
        ready();
        for (const auto& [key, seat] : players()->DicPlayers()) {
            // Starting from true makes a reset visible: a handler that reopens the betting turns
            // it to false, and one that does not leaves it alone.
            seat->IsBet(true);
            seat->IsOnGame(true);
        }
        listen({"View_Player_SitDown", "View_Player_StandUp", "View_Player_EndTimeTurn",
                "view_me_show_cover_bottom", "show_buyin", "hide_buyin", "View_HideStartButton",
                "View_Player_UpdateMoney", "event_step_info", "event_game_info", "event_flip_card",
                "event_caculating", "event_update_min_bet", "giftquick", "giftstay", "giftvip",
                "gifteffect"});
        // Whatever the set-up raised is dropped, so heard starts with the first event a test
        // pushes.
        heard.clear();
    }
    PlayerModelPtr seat(const std::string& key) { return players()->GetPlayer(key); }
};

TEST(TexasSitEvents, SittingAndStandingFollowTheOwnPlayersOrder) {
    Table t;
    // A sit flagged as a rejoin is skipped completely: no seat is added and the screen hears
    // nothing.
    t.push(120, params(108, sitEvent("u-7", 2, true, true)));
    EXPECT_FALSE(t.seat("u-7"));
    EXPECT_TRUE(t.heard.empty());

    t.push(120, params(108, sitEvent("u-7", 2, true)));
    // The repeated sit for the same key does not move the player, who stays at seat 2, yet the
    // screen event is raised again.
    t.push(120, params(108, sitEvent("u-7", 6, true)));
    ASSERT_TRUE(t.seat("u-7"));
    EXPECT_EQ(t.seat("u-7")->PosOnServer(), 2);
    EXPECT_EQ(t.heard, (std::vector<std::string>{"T1:View_Player_SitDown=u-7",
                                                 "T1:View_Player_SitDown=u-7"}));

    t.heard.clear();
    // For the own player a stand-up does more than free the seat: the turn timer stops first, then
    // the seat is given up, and the start button and buy-in box go last.
    t.push(120, params(108, sitEvent("me", 1, false)));
    EXPECT_FALSE(t.seat("me"));
    EXPECT_FALSE(t.players()->MeOnSit());
    EXPECT_EQ(t.heard,
              (std::vector<std::string>{"T1:View_Player_EndTimeTurn", "T1:View_Player_StandUp=me",
                                        "T1:view_me_show_cover_bottom", "T1:View_HideStartButton",
                                        "T1:hide_buyin"}));

    t.heard.clear();
    // An own sit goes on to offer the buy-in, after the seat event.
    t.push(120, params(108, sitEvent("me", 7, true)));
    EXPECT_TRUE(t.players()->MeOnSit());
    EXPECT_EQ(t.heard, (std::vector<std::string>{"T1:View_Player_SitDown=me",
                                                 "T1:view_me_show_cover_bottom", "T1:show_buyin"}));
    // Standing up without a seat changes nothing.
    t.heard.clear();
    t.push(120, params(108, sitEvent("nobody", 3, false)));
    EXPECT_TRUE(t.heard.empty());
}

// An accepted own sit whose seat event names no seat of the table is undone:
// the player is not seated (no sit reaches the table, so Stand up stays off),
// the player stands as after a stand-up and the room's error dialog says why.
TEST(TexasSitEvents, AnOwnSitAtNoSeatOfTheTableIsUndone) {
    // -1 and 9 lie just outside the valid seats 0 to 8, and the third value lies far beyond them.
    for (const int seat : {-1, 9, 99'999}) {
        SCOPED_TRACE(seat);
        Table t;
        t.listen({"show_error"});
        // The ready table already seats "me", and a second sit under a seated key would be
        // ignored, so the player has to stand first.
        t.push(120, params(108, sitEvent("me", 1, false)));  // standing, then the sit
        ASSERT_FALSE(t.seat("me"));
        t.heard.clear();
        // Sets the flag as it is once a sit has been accepted, so that the check below shows the
        // event taking it back.
        t.players()->MeOnSit(true);
        t.push(120, params(108, sitEvent("me", seat, true)));
        EXPECT_FALSE(t.seat("me"));
        EXPECT_FALSE(t.players()->MeOnSit());
        EXPECT_EQ(t.heard, (std::vector<std::string>{
                               "T1:view_me_show_cover_bottom", "T1:View_HideStartButton",
                               "T1:hide_buyin", "T1:show_error=That seat could not be taken."}));
    }
}

TEST(TexasSitEvents, BuyInsReachSeatedPlayersOnly) {
    Table t;
    t.push(121, params(103, R"({"BuyinInfo": {"UserKey": "me", "Credit": 2500}})"));
    // An own buy-in goes to two places, the seat's credit and the table's balance, and they must
    // agree.
    EXPECT_EQ(t.seat("me")->Credit(), 2500);
    EXPECT_EQ(t.table()->Balance(), 2500);
    EXPECT_EQ(t.heard, (std::vector<std::string>{"T1:View_Player_UpdateMoney", "T1:hide_buyin"}));
    t.heard.clear();
    t.push(121, params(103, R"({"BuyinInfo": {"UserKey": "stranger", "Credit": 99}})"));
    EXPECT_TRUE(t.heard.empty());
    EXPECT_EQ(t.players()->DicPlayers().size(), 2u);
}

// The bet is compared with the largest one stored, and only a higher all-in counts: 400 against
// 400 leaves the others done, 401 makes them act again.
TEST(TexasStepEvents, TheBettingReopensOnARaiseOrAHigherAllIn) {
    struct Row {
        const char* name;
        int status;
        long bet;
        bool reset;
    };
    // The largest stored bet is 400 (Ann).
    const Row rows[] = {{"raise", 3, 600, true},
                        {"all-in at 400", 7, 400, false},
                        {"all-in at 401", 7, 401, true},
                        {"call", 18, 400, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Table t;
        t.seat("u-2")->CurrentBet(400);
        t.seat("me")->CurrentBet(100);
        t.push(123, params(110, R"({"PrevPlayer": )" + player("me", row.status, row.bet) + "}"));
        EXPECT_EQ(t.seat("u-2")->IsBet(), !row.reset);
        // The player who just bet stays marked as having acted even when the others are reset;
        // otherwise a raise would ask its own author to act again.
        EXPECT_TRUE(t.seat("me")->IsBet());
        EXPECT_EQ(t.players()->PrevPlayer(), "me");
        // PrevBet is what the move added, so it needs the stored bet from before the update: 600
        // over 100 gives 500.
        EXPECT_EQ(t.players()->PrevBet(), row.bet - 100);
        EXPECT_EQ(t.heard, std::vector<std::string>{"T1:event_step_info"});
    }
}

// The street's highest bet and how much its last raise added follow the
// previous players' bets; a new street starts them again, the pre-flop at the
// big blind. The least raise is the call plus that last raise.
TEST(TexasStepEvents, TheStreetKeepsItsLastRaise) {
    Table t;
    EXPECT_EQ(t.table()->StreetBet(), 20) << "the snapshot's bets";
    EXPECT_EQ(t.table()->LastRaise(), 0);
    const auto street = [&](int state) {
        // The handler tells a new street by the change of TableState, so sending the same state
        // twice means that the street goes on.
        t.push(124, params(106, R"({"TableState": )" + std::to_string(state) +
                                    R"(, "CurrentPlaying": "u-2", "ChipPots": [1800]})"));
    };
    // A hand starts at the big blind; its first game info, in the same state,
    // keeps that.
    t.push(122, params(109, R"({"TableState": 2, "DealderIndex": 4, "SmallBlindIndex": 1,
                                "BigBlindIndex": 4})"));
    // The hand's start replaces the snapshot's 20 with the big blind of 101, for the highest bet
    // and the last raise alike.
    EXPECT_EQ(t.table()->StreetBet(), 101);
    EXPECT_EQ(t.table()->LastRaise(), 101);
    t.push(123, params(110, R"({"PrevPlayer": )" + player("u-2", 3, 600) + "}"));
    EXPECT_EQ(t.table()->LastRaise(), 499) << "a raise to 600 over the blind";
    street(2);
    EXPECT_EQ(t.table()->StreetBet(), 600);
    EXPECT_EQ(t.table()->LastRaise(), 499);
    // State 3 after 2 is a new street, so both figures drop to 0 and the next bet counts in full.
    street(3);
    EXPECT_EQ(t.table()->StreetBet(), 0);
    EXPECT_EQ(t.table()->LastRaise(), 0);
    struct Step {
        const char* who;
        int status;
        long bet;
        std::int64_t streetBet;
        std::int64_t lastRaise;
    };
    // Each raise is the new bet minus the street's highest: 1000 - 0 = 1000, then 5400 - 1000 =
    // 4400. The call adds 5400 - 5400 = 0 and must not overwrite the 4400, or the next least raise
    // would come out too low.
    const Step steps[] = {
        {"u-2", 2, 1000, 1000, 1000},   // the first bet
        {"me", 7, 5400, 5400, 4400},    // an all-in above it
        {"u-2", 18, 5400, 5400, 4400},  // a call lifts nothing
    };
    for (const auto& step : steps) {
        t.push(123,
               params(110, R"({"PrevPlayer": )" + player(step.who, step.status, step.bet) + "}"));
        EXPECT_EQ(t.table()->StreetBet(), step.streetBet) << step.who << " " << step.bet;
        EXPECT_EQ(t.table()->LastRaise(), step.lastRaise) << step.who << " " << step.bet;
    }
    // The slider minimum stands for the call, so the least raise is 5400 + 4400 = 9800. The
    // maximum of 19400 lies above both results checked here and so does not limit them.
    t.table()->RaiseSliderMin(5400);
    t.table()->RaiseSliderMax(19400);
    EXPECT_EQ(RaiseLimits::Of(*t.table()).least, 9800);
    street(3);
    EXPECT_EQ(t.table()->LastRaise(), 4400) << "the same street goes on";
    street(4);
    EXPECT_EQ(t.table()->LastRaise(), 0);
    // With no raise on the new street the big blind takes its place, which gives 5400 + 101 =
    // 5501.
    EXPECT_EQ(RaiseLimits::Of(*t.table()).least, 5400 + 101);
}

TEST(TexasStepEvents, CurrentAndPreviousPlayersAndTheOwnBalance) {
    Table t;
    t.seat("me")->CurrentBet(100);
    // One message updates both players. Since "me" is the previous one, the credit of 700 also
    // becomes the slider maximum and the balance, and PrevBet is 300 - 100 = 200.
    t.push(123, params(110, R"({"CurrentPlayer": )" + player("u-2", 2, 20, 880) +
                                R"(, "PrevPlayer": )" + player("me", 2, 300, 700) + "}"));
    EXPECT_EQ(t.players()->CurrentPlayer(), "u-2");
    EXPECT_EQ(t.seat("u-2")->Credit(), 880);
    EXPECT_EQ(t.players()->PrevBet(), 200);
    EXPECT_EQ(t.table()->RaiseSliderMax(), 700);
    EXPECT_EQ(t.table()->Balance(), 700);

    // A step without a current player clears the stored one, and a previous player who has no seat
    // is recorded as empty rather than under the unknown key.
    t.push(123, params(110, R"({"PrevPlayer": )" + player("gone", 7, 900) + "}"));
    EXPECT_EQ(t.players()->CurrentPlayer(), "");
    EXPECT_EQ(t.players()->PrevPlayer(), "");

    // An all-in previous player while no seat is stored compares with 0.
    TexasRoom empty;
    // Step events are dropped until a first status has come, so the room gets one that seats
    // nobody.
    empty.answer(101, status(R"({"TableState": 2})"));
    empty.push(123, params(110, R"({"PrevPlayer": )" + player("x", 7, 50) + "}"));
    EXPECT_EQ(empty.players()->PrevPlayer(), "");
}

// The chips are gathered when the new pots differ from the stored ones in number or in amount.
// Missing pots and an empty list count as the same on either side, so neither none against [] nor
// [] against null starts the gathering.
TEST(TexasTableEvents, GatheringFollowsAChangeOfThePots) {
    struct Row {
        const char* stored;  // null: none
        const char* pots;
        bool gather;
    };
    const Row rows[] = {{"[100, 50]", "[100, 50]", false}, {"[100, 50]", "[100, 50, 20]", true},
                        {"[100, 50]", "[100, 60]", true},  {nullptr, "[]", false},
                        {nullptr, "[10]", true},           {"[]", "null", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pots);
        Table t;
        if (row.stored != nullptr) {
            t.table()->ChipPots(json::decode<std::vector<std::int64_t>>(row.stored));
        } else {
            t.table()->ChipPots(std::nullopt);
        }
        t.push(
            124,
            params(106, R"({"TableState": 3, "CurrentPlaying": "u-2", "CenterCards": [11, 22, 33],
                                     "ChipPots": )" +
                            std::string(row.pots) + "}"));
        EXPECT_EQ(t.table()->IsGatherChip(), row.gather);
        EXPECT_EQ(t.table()->TableState(), 3);
        EXPECT_EQ(t.players()->CurrentPlayer(), "u-2");
        // The player named as playing still has to act, so the mark that the set-up put there is
        // taken away.
        EXPECT_FALSE(t.seat("u-2")->IsBet());
        EXPECT_EQ(t.heard, std::vector<std::string>{"T1:event_game_info"});
    }
}

TEST(TexasTableEvents, ShownCardsMinimumBetOwnCardsAndUpdates) {
    Table t;
    // The place in the list is the seat: the fifth entry reaches "u-2", a null entry shows
    // nothing, and the tenth lies past the last seat and is passed over.
    t.push(125, params(105, R"({"CardItems": [null, null, null, null,
                                 {"Card1": 12, "Card2": 13}, null, null, null, null, {"Card1": 1}]})"));
    EXPECT_FALSE(t.seat("me")->IsShowCard());
    EXPECT_TRUE(t.seat("u-2")->IsShowCard());
    EXPECT_EQ(t.seat("u-2")->Cards(), (Cards{12, 13}));

    // The announced 800 is cut to 500, where the maximum also stands, so the slider never starts
    // above its own end.
    t.push(128, 113, std::int64_t{800});
    EXPECT_EQ(t.table()->RaiseSliderMin(), 500);
    EXPECT_EQ(t.table()->RaiseSliderMax(), 500);

    // The message names no player: private cards go to the own seat.
    t.push(129, params(114, R"({"Card1": 41, "Card2": 52})"));
    EXPECT_EQ(t.seat("me")->Cards(), (Cards{41, 52}));

    // The RemainTime of 9 does not reach the seat, which reads 0 afterwards, while name and status
    // are taken over.
    t.push(127, params(111, R"({"UserKey": "u-2", "UserName": "Anna", "Credit": 70, "Status": 1,
                                "RemainTime": 9, "isOnGame": true})"));
    EXPECT_EQ(t.seat("u-2")->Username(), "Anna");
    EXPECT_EQ(t.seat("u-2")->StatusPlayer(), 1);
    EXPECT_EQ(t.seat("u-2")->RemainTime(), 0);

    t.push(126, params(104, "{}"));
    // Only three entries for five pushes: neither the own cards nor the player update raises an
    // event listened for here.
    const std::vector<std::string> told = {"T1:event_flip_card", "T1:event_update_min_bet",
                                           "T1:event_caculating"};
    EXPECT_EQ(t.heard, told);
}

TEST(TexasTableEvents, GiftsAreRaisedByTheirKind) {
    const std::pair<int, const char*> rows[] = {{0, "giftquick"},  {1, "giftstay"}, {2, "giftvip"},
                                                {3, "gifteffect"}, {4, ""},         {5, ""}};
    for (const auto& [kind, name] : rows) {
        SCOPED_TRACE(kind);
        Table t;
        t.push(135, params(119, R"({"Gift": {"GiftType": )" + std::to_string(kind) +
                                    R"(, "GiftID": "rose"}, "senderUserKey": "u-2"})"));
        // An empty name marks a kind that raises nothing. The test reads the first character, so
        // the name in a row must not be null.
        EXPECT_EQ(t.heard, *name ? std::vector<std::string>{std::string("T1:") + name}
                                 : std::vector<std::string>{});
    }
}

// The start of a hand and the jackpot update act at once, whereas steps and own cards wait for the
// first status, without which there are no seats to apply them to.
TEST(TexasTableEvents, BeforeTheFirstStatusOnlyTheUngatedEventsAct) {
    TexasRoom t;
    t.push(122, params(109, R"({"TableState": 2, "DealderIndex": 5, "SmallBlindIndex": 6,
                               "BigBlindIndex": 7})"));
    EXPECT_EQ(t.table()->DealerIndex(), 5);
    EXPECT_EQ(t.table()->BigBlindIndex(), 7);
    EXPECT_EQ(t.table()->TableState(), 2);
    EXPECT_TRUE(t.table()->RolesOnServer()) << "server seats until a table converts them";
    t.push(123, params(110, R"({"CurrentPlayer": )" + player("me", 2, 10) + "}"));
    EXPECT_EQ(t.players()->CurrentPlayer(), "");
    t.push(129, params(114, R"({"Card1": 41, "Card2": 52})"));
    EXPECT_TRUE(t.players()->DicPlayers().empty());
    t.push(136, params(122, R"({"Prize": 99})"));
    EXPECT_EQ(t.model<ITexasProgressiveModel>()->Item().Prize, 99);
    // The hand's start resets the extras.
    t.extras()->OwnShieldCard(42);
    // Even an empty hand-start message clears the extras; none of its fields are needed for that.
    t.push(122, params(109, "{}"));
    EXPECT_EQ(t.extras()->OwnShieldCard(), -1);
}

// Malformed input leaves the room running, the models unchanged and one log line.
TEST(TexasBadInput, MalformedRepliesAndEventsAreDroppedWithOneLine) {
    struct Row {
        const char* name;
        std::int32_t code;
        bool reply;
        Texts table;
    };
    // These tables hold only text, so the number arrives as the wrong type, unlike the minimum bet
    // pushed as an integer elsewhere.
    const Texts minAsText = {{113, "800"}};
    const Texts statusOnly = {{107, kWaiting}};
    const Row rows[] = {
        {"status without the jackpot", 101, true, statusOnly},
        {"status not JSON", 101, true, params(107, "{TableState")},
        {"status of the wrong shape", 101, true, params(107, R"({"Players": 5})")},
        {"sit without its key", 120, false, {}},
        {"sit at seat 9", 120, false, params(108, sitEvent("u-9", 9, true))},
        {"sit at seat -1", 120, false, params(108, sitEvent("u-9", -1, true))},
        {"buy-in without BuyinInfo", 121, false, params(103, "{}")},
        {"step not JSON", 123, false, params(110, "[")},
        {"pots of the wrong shape", 124, false, params(106, R"({"ChipPots": "many"})")},
        {"minimum bet sent as text", 128, false, minAsText},
        {"gift without its gift", 135, false, params(119, "{}")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Table t;
        t.heard.clear();
        const auto pots = t.table()->ChipPots();
        const auto sliderMin = t.table()->RaiseSliderMin();
        const auto seats = t.players()->DicPlayers().size();
        // Created after the table, so that lines logged during the set-up are not counted against
        // the row.
        Logged logged;
        if (row.reply) {
            t.answer(row.code, row.table);
        } else {
            t.push(row.code, row.table);
        }
        int problems = 0;
        for (const auto& [level, line] : logged.lines) {
            // The whole || expression is the condition, so a line adds one or nothing. Lines of
            // other levels are allowed and not counted.
            problems += level == log::Level::Error || level == log::Level::Warning ? 1 : 0;
        }
        EXPECT_EQ(problems, 1);
        EXPECT_TRUE(t.heard.empty());
        EXPECT_EQ(t.players()->DicPlayers().size(), seats);
        EXPECT_EQ(t.table()->ChipPots(), pots);
        EXPECT_EQ(t.table()->RaiseSliderMin(), sliderMin);
        EXPECT_TRUE(t.registered("T1"));
    }
    // An event before the first status reply: dropped with one line.
    TexasRoom early;
    Logged logged;
    early.push(124, params(106, R"({"TableState": 3})"));
    EXPECT_EQ(logged.lines.size(), 1u);
    EXPECT_EQ(early.table()->TableState(), 0);
}

// Seats beyond nine and own cards that are not two ids are ignored.
TEST(TexasBadInput, SeatsBeyondNineAndOddOwnCardsAreIgnored) {
    TexasRoom t;
    std::string players = "[";
    for (int i = 0; i < 11; ++i) {
        // "me" comes eleventh, past the nine seats, so even the own player is left out.
        players += (i ? ", " : "") + player(i == 10 ? "me" : "p" + std::to_string(i), 0, 0);
    }
    t.answer(101, status(R"({"Players": )" + players + R"(], "OwnCards": [11, 12, 13]})"));
    EXPECT_EQ(t.players()->DicPlayers().size(), 9u);
    EXPECT_FALSE(t.players()->GetPlayer(std::string("me")));

    TexasRoom u;
    // This time the player has a seat, so the single card could be stored; the pair must stay at
    // its empty value instead of being half filled.
    u.answer(101, status(R"({"Players": [)" + player("me", 0, 0) + R"(], "OwnCards": [11]})"));
    EXPECT_EQ(u.players()->GetPlayer(std::string("me"))->Cards(), (Cards{0, 0}));
}

}  // namespace
}  // namespace quorva::games::texas
