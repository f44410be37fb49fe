/*
 * Checks a single Texas room against a recording server: which requests and log lines each code
 * produces, and what a status reply does to the models. Tests use ask for outgoing operations,
 * push for server events and answer for replies, then read the sent requests, heard names or
 * models. The shared rule is a gate, InitComplete, which an accepted reply to 101 opens; several
 * event handlers drop their input until then. Rooms are built afresh for each table row, so no
 * state carries from one case to the next.
 */
#include <gtest/gtest.h>

#include "common/rooms/RoomStates.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "platform/json/Json.h"
#include "protocol/texas/TexasSkillItems.h"
#include "protocol/texas/TexasTableItems.h"
#include "tests/games/texas/TexasRoomFixture.h"

namespace quorva::games::texas {
namespace {

using namespace testing;
using protocol::texas::TexasSitDown;

// Each operation reaches its own handler once: the request it sends names it.
TEST(TexasRoom, EveryOperationCodeSendsOneRequestOfItsOwn) {
    // The sit request is the one payload here whose optional part is filled in before sending.
    TexasSitDown sit;
    sit.sisDownInfo = protocol::texas::SitDownInfo{};
    const std::pair<std::int32_t, std::any> rows[] = {
        {100, protocol::texas::TexasBetRequest{}},
        {101, {}},
        {104, {}},
        {105, sit},
        {71, std::int64_t{5000}},
        {109, protocol::texas::UseGiftAction{}},
        {110, protocol::texas::FaceDownCardInfo{}},
        {111, protocol::texas::ShieldItem{}},
    };
    // With a new room per row, a count of exactly 1 shows both that the code is handled and that
    // no second handler sends for it as well.
    for (const auto& [code, data] : rows) {
        SCOPED_TRACE(code);
        TexasRoom t;
        t.ask(code, data);
        ASSERT_EQ(t.server->sent.size(), 1u);
        EXPECT_EQ(t.server->sent[0].code, code);
    }
}

// Each event code reaches its own handler once: before the first status
// reply a gated handler logs its drop, the others read their payload (here
// missing) and say so; 131 needs none and raises the start of play.
TEST(TexasRoom, EveryEventCodeReachesItsHandlerOnce) {
    const std::pair<std::int32_t, const char*> rows[] = {
        {120, "TexasHoldemSitDownEventHandler:: dropped before"},
        {121, "TexasHoldemBuyInEventHandler:: dropped before"},
        {122, "TexasHoldemStartGameEventHandler:: dropped a malformed"},
        {123, "TexasHoldemStepInfoEventHandler:: dropped before"},
        {124, "TexasHoldemGameInfoEventHandler:: dropped before"},
        {125, "TexasHoldemFlipCardEventHandler:: dropped before"},
        {126, "TexasHoldemCalculatingEventHandler:: dropped before"},
        {127, "TexasHoldemUpdatePlayerItemEventHandler:: dropped before"},
        {128, "TexasHoldemUpdateMinBetEventHandler:: dropped before"},
        {129, "TexasHoldemPrivateCardEventHandler:: dropped a malformed"},
        {135, "TexasGiftInGameEventHandler:: dropped a malformed"},
        {136, "TexasProgressiveEventHandler:: dropped a malformed"},
    };
    // The room is never made ready here, so the gate is shut, and push without texts supplies no
    // payload. Both kinds of log line can therefore be provoked by the same call.
    for (const auto& [code, line] : rows) {
        SCOPED_TRACE(code);
        TexasRoom t;
        Logged logged;
        t.push(code);
        // Lines are counted rather than searched for, since a handler registered twice would still
        // pass a plain search.
        int seen = 0;
        for (const auto& [level, text] : logged.lines) {
            seen += text.find(line) != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(seen, 1);
    }
    TexasRoom t;
    t.listen({"event_start_game"});
    t.push(131);
    EXPECT_EQ(t.heard, std::vector<std::string>{"T1:event_start_game"});
}

// 72 stays with the room base: it answers from the bank without a request,
// and a reply updates the bank without the game's own withdraw event.
TEST(TexasRoom, OperationSeventyTwoReachesOnlyTheRoomBase) {
    // The buy-in popup event is listened for only to show that it stays silent, both on the
    // request and on the reply.
    TexasRoom t;
    Logged logged;
    t.listen({"texas_show_buyin_popup_view"});
    t.ask(72);
    EXPECT_TRUE(logged.has(log::Level::Info, "RoomBuyInRequestHandler send::"));
    EXPECT_TRUE(t.server->sent.empty());
    // The reply does reach the bank, counted as one update, so the silence checked next is not due
    // to a reply that was ignored.
    t.answer(72, Texts{{71, R"({"Coin": 10})"}});
    EXPECT_EQ(t.bank->updates, 1);
    EXPECT_FALSE(t.heardEntry("T1:texas_show_buyin_popup_view"));
}

// The state names are dispatched directly, without going through a join, so only the commands
// bound to them are exercised.
TEST(TexasRoom, JoinedAndLeaveStatesRunTheGamesCommandsAndEachRoomHasItsOwnModels) {
    TexasRoom t;
    Logged logged;
    t.listen({"change_view"});
    t.room.Dispatcher().dispatch("room_state_joined");
    EXPECT_TRUE(logged.has(log::Level::Info, "TexasHoldemRoomJoinedStateCommand"));
    EXPECT_TRUE(t.heardEntry("T1:change_view"));
    t.room.Dispatcher().dispatch("room_state_leave");
    EXPECT_TRUE(logged.has(log::Level::Info, "TexasHoldemRoomLeaveStateCommand:: T1"));
    // Leaving sends exactly one request with code 65.
    EXPECT_EQ(t.server->count(65), 1);

    // A model is shared within a room but not between rooms: the two player models differ, while
    // asking the first room twice for its table gives the same object.
    auto& second = t.makeRoom<TexasHoldemContextView>(roomItem("T2", 8));
    EXPECT_NE(Rooms::get<IManagerPlayerModel>(t.room), Rooms::get<IManagerPlayerModel>(second));
    EXPECT_EQ(t.table(), t.table());
}

TEST(TexasStatus, AWaitingTableFillsTheModelsAndOpensTheGateLast) {
    TexasRoom t;
    t.listen({"prefab_add", "Response_TexasHoldemStatus", "progressive_item_update",
              "View_Chip_Center_NoEffect", "View_Card_Center_NoEffect"});
    // Sampled at every prefab_add and combined with |=, so one screen added while the gate is
    // already open is enough to fail the check.
    bool openBeforeScreens = false;
    t.room.Dispatcher().addListener("prefab_add",
                                    [&] { openBeforeScreens |= t.table()->InitComplete(); });
    t.ready();
    // Three prefab_add entries stand for the three screens. The two NoEffect names are listened
    // for but absent, because the waiting table has state 0.
    const std::vector<std::string> order = {"T1:Response_TexasHoldemStatus",
                                            "T1:progressive_item_update", "T1:prefab_add",
                                            "T1:prefab_add", "T1:prefab_add"};
    EXPECT_EQ(t.heard, order);
    EXPECT_FALSE(openBeforeScreens);
    EXPECT_TRUE(t.table()->InitComplete());
    EXPECT_TRUE(Rooms::shows(t.room, "VipGiftPrefab"));
    EXPECT_TRUE(Rooms::shows(t.room, "MobileRoomBottom"));
    EXPECT_TRUE(Rooms::shows(t.room, "MobileRoomLeave"));

    auto table = t.table();
    EXPECT_EQ(table->BigBlindValue(), 101);
    // The reply gives no small blind value; it is half the big blind with the fraction dropped, so
    // 101 gives 50.
    EXPECT_EQ(table->SmallBlindValue(), 50);
    EXPECT_EQ(table->DealerIndex(), 4);
    // The own seat: cards, and the slider between the minimum bet and the chips.
    EXPECT_EQ(table->RaiseSliderMin(), 80);
    EXPECT_EQ(table->RaiseSliderMax(), 500);
    auto me = t.players()->GetPlayer(std::string("me"));
    ASSERT_TRUE(me);
    EXPECT_EQ(me->Cards(), (Cards{11, 122}));
    EXPECT_EQ(me->PosOnServer(), 1);
    EXPECT_EQ(me->ThinkingTime(), 15);
    // A seat whom the room's user list does not hold gets empty texts.
    EXPECT_EQ(me->AvatarKey(), "");
    auto ann = t.players()->GetPlayer(std::int32_t{4});
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->AvatarKey(), "/a/ann.png");
    EXPECT_EQ(ann->GenderKey(), "female");
    // The reply carries only the own cards, so another player's hand reads as two zeros.
    EXPECT_EQ(ann->Cards(), (Cards{0, 0}));
    EXPECT_EQ(t.extras()->ListAlreadyPeekCard(), std::vector<std::string>{"u-2"});
    // The prize is not in the waiting table's text; it comes from the jackpot that status() adds
    // beside it.
    EXPECT_EQ(t.model<ITexasProgressiveModel>()->Item().Prize, 7000);

    // A second reply appends the catalogue again.
    t.ready();
    // Each list gains one gift per reply, so two replies give 2. The players do not pile up the
    // same way: the same two seats still make 2 entries.
    EXPECT_EQ(t.extras()->QuickGiftList().size(), 2u);
    EXPECT_EQ(t.extras()->StayGiftList().size(), 2u);
    EXPECT_EQ(t.extras()->VipGiftList().size(), 2u);
    EXPECT_EQ(t.players()->DicPlayers().size(), 2u);
}

// The reply holds a full, valid table, so only its return code of 1 can be the reason that nothing
// is applied.
TEST(TexasStatus, ARefusedReplyLeavesTheGateShutAndLaterEventsDropped) {
    TexasRoom t;
    t.answer(101, status(), 1, "busy");
    EXPECT_FALSE(t.table()->InitComplete());
    EXPECT_TRUE(t.players()->DicPlayers().empty());
    // Had this event been applied, the state would be 3 and the pots set. The state staying at 0
    // and the pots staying unset show the drop.
    t.push(124, params(106, R"({"TableState": 3, "ChipPots": [50]})"));
    EXPECT_EQ(t.table()->TableState(), 0);
    EXPECT_FALSE(t.table()->ChipPots());
}

// The same pots and cards are sent for every state, so the state alone decides whether the two
// events are raised.
TEST(TexasStatus, TheBoardShowsWithoutEffectOnlyWhileAHandRuns) {
    for (const int state : {0, 1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(state);
        TexasRoom t;
        t.listen({"View_Chip_Center_NoEffect", "View_Card_Center_NoEffect"});
        t.answer(101, status(R"({"TableState": )" + std::to_string(state) +
                             R"(, "ChipPot": [300], "CenterCards": [11, 22, 33]})"));
        // States 2, 3, 4, 5 and 7 count as a running hand. State 5 must raise both names, chips
        // before cards; state 6 must raise none.
        const bool runs = state != 0 && state != 1 && state != 6;
        const std::vector<std::string> both = {"T1:View_Chip_Center_NoEffect",
                                               "T1:View_Card_Center_NoEffect"};
        EXPECT_EQ(t.heard, runs ? both : std::vector<std::string>{});
    }
}

// The card number is stored in every case, even when it does not activate the shield: -1 reads
// back as -1 with the shield off.
TEST(TexasStatus, OnlyThePositiveShieldTurnsTheShieldOn) {
    const std::pair<int, bool> rows[] = {{0, false}, {-1, false}, {42, true}};
    for (const auto& [card, active] : rows) {
        SCOPED_TRACE(card);
        TexasRoom t;
        t.answer(101, status(R"({"OwnShieldCard": )" + std::to_string(card) + "}"));
        EXPECT_EQ(t.extras()->IsActiveShield(), active);
        EXPECT_EQ(t.extras()->OwnShieldCard(), card);
    }
    TexasRoom t;
    // A reply without a positive card leaves the flag as it was instead of clearing it, so a
    // shield already on survives a -1.
    t.extras()->IsActiveShield(true);
    t.answer(101, status(R"({"OwnShieldCard": -1})"));
    EXPECT_TRUE(t.extras()->IsActiveShield());
}

// Seats held for the own name at 2 and 5: one sit request, for seat 2,
// before the screens hear the status.
TEST(TexasStatus, AHeldSeatSendsOneSitRequestBeforeTheScreensRebuild) {
    TexasRoom t;
    // Captured inside the listener, because a count taken after the reply could not tell whether
    // the request went out before or after the event.
    std::size_t sentWhenHeard = 0;
    t.room.Dispatcher().addListener("Response_TexasHoldemStatus",
                                    [&] { sentWhenHeard = t.server->sent.size(); });
    // Positions are seat indexes, so the own name stands at 2 and 5 and Ann's hold at 1 must be
    // passed over. The lowest match wins.
    t.answer(101, status(R"({"HoldSlotUserName": [null, "Ann", "Me", null, null, "Me"]})"));
    ASSERT_EQ(t.server->count(105), 1);
    EXPECT_EQ(sentWhenHeard, 1u);
    // The sit details travel as JSON text under key 108, so they are decoded before their fields
    // are compared.
    const auto sit = json::decode<TexasSitDown>(*t.server->last(105)->text(108));
    ASSERT_TRUE(sit && sit->sisDownInfo);
    EXPECT_TRUE(sit->sisDownInfo->IsSitDown);
    EXPECT_EQ(sit->sisDownInfo->Index, 2);
}

}  // namespace
}  // namespace quorva::games::texas
