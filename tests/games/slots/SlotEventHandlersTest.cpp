/*
 * Feeds server events and replies into a slot room and checks what its handlers leave behind: the
 * notifications raised and their order, the model contents and the requests sent out. push
 * delivers a parameter table as an event and answer delivers one as a reply, while listen names
 * the notifications to be recorded in events. Bad input is tried on a new room for each row, so
 * one case cannot colour the next. The closing tests compare the handler table with the room's
 * command bindings and follow a join and a leave.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/slots/SlotEvent.h"
#include "games/slots/SlotHandlerTable.h"
#include "platform/net/Value.h"
#include "tests/games/slots/SlotRoomFixture.h"

namespace quorva::games::slots::testing {
namespace {

using common::testing::Logged;

// The state change must come last, so that whoever reacts to it finds the models already filled.
// The bonus update is listened for but not expected, which shows that an ordinary spin leaves the
// bonus model alone. The new state is the event code less 160, here 2.
TEST_F(SlotRoom, ASpinResultFillsTheModelsInOrderAndSetsTheStateLast) {
    listen({"slot_user_update", "update_spin_item", "slot_visible_reel_update", "slot_bonus_update",
            "slot_history_update", "state_change"});
    push(162, resultEvent(false, 3));
    EXPECT_EQ(events, (std::vector<std::string>{"slot_user_update", "update_spin_item",
                                                "slot_visible_reel_update", "slot_history_update",
                                                "state_change=2"}));
    EXPECT_EQ(get<ISlotModel>()->PayType(), PayTypes::X3);
    EXPECT_EQ(get<ISlotUserModel>()->SlotUserItem()->Credit, 4700);
    EXPECT_EQ(get<ISlotModel>()->LineWinList().at(0).Amount, 600);
    const auto& history = get<ISlotHistoryModel>()->HistoryList();
    // Asserted rather than expected, because the lines below index the first row.
    ASSERT_EQ(history.size(), 1u);
    // The row holds the objects as received, statistics included.
    EXPECT_EQ(history[0]->MachineItem->SpinCount, 12);
    EXPECT_EQ(history[0]->SlotUserItem->gameCredit, 1);
    EXPECT_EQ(history[0]->SpinItem->TotalWinAmount, 600);
    EXPECT_EQ(history[0]->LineWinList->at(0).LineNum, 3);
}

TEST_F(SlotRoom, AFreeSpinResultLeavesTheCreditAndMachineAlone) {
    // A credit unlike the 4700 in the event makes an overwrite visible. The history row still
    // shows 4700, since it keeps the player item from the event and not the one in the model.
    get<ISlotUserModel>()->UpdateCredit(9000);
    listen({"slot_user_update", "update_spin_item", "slot_visible_reel_update", "slot_bonus_update",
            "slot_history_update", "state_change"});
    push(169, resultEvent(true, 5));
    // The order differs from an ordinary spin: reels and bonus come before the spin item, and
    // there is no player update at all.
    EXPECT_EQ(events, (std::vector<std::string>{"slot_visible_reel_update", "slot_bonus_update",
                                                "update_spin_item", "slot_history_update",
                                                "state_change=9"}));
    EXPECT_EQ(get<ISlotUserModel>()->SlotUserItem()->Credit, 9000);
    EXPECT_FALSE(get<ISlotModel>()->GetMachineItem()->MachineId);
    EXPECT_EQ(get<ISlotBonusModel>()->BonusItem()->FreeSpinLeft, 9);
    ASSERT_EQ(get<ISlotHistoryModel>()->HistoryList().size(), 1u);
    EXPECT_EQ(get<ISlotHistoryModel>()->HistoryList()[0]->SlotUserItem->Credit, 4700);
}

// Without a player key only the player item is stored (its credit follows
// the server); nothing else of the result applies, and the own machine's
// status is asked for.
TEST_F(SlotRoom, ASpinResultWithoutAPlayerKeyStoresThePlayerAndAsksForTheOwnMachine) {
    auto p = resultEvent(false);
    p.set(103, js(player("", 1)));
    listen({"slot_user_update", "update_spin_item", "slot_visible_reel_update", "slot_bonus_update",
            "slot_history_update", "state_change"});
    push(162, p);
    // The comparison is exact and six notifications are listened for, so this also shows that no
    // state change was raised.
    EXPECT_EQ(events, std::vector<std::string>{"slot_user_update"});
    EXPECT_EQ(get<ISlotUserModel>()->SlotUserItem()->Credit, 1);
    EXPECT_TRUE(get<ISlotHistoryModel>()->HistoryList().empty());
    ASSERT_EQ(t.server->count(100), 1);
    EXPECT_EQ(t.server->last(100)->text(124), "");
}

TEST_F(SlotRoom, EachStateEventSetsItsStateWhateverCameBefore) {
    listen({"state_change", "prefab_remove"});
    wire::BonusItem bonus;
    wire::DoubleDownItem gamble;
    gamble.Result = 8;
    // One table carries the keys for all seventeen codes, so the loop can push it unchanged and
    // vary the code alone.
    net::ParameterTable all = resultEvent(true);
    all.set(112, js(bonus));
    all.set(119, js(gamble));
    all.set(118, js(std::vector<wire::BonusCardItem>{}));
    // Backwards, so no state follows the one before it.
    for (std::int32_t code = 176; code >= 160; --code) {
        SCOPED_TRACE(code);
        // Recorded notifications pile up across pushes, so each code starts from an empty list.
        events.clear();
        push(static_cast<std::uint8_t>(code), all);
        std::vector<std::string> expected{"state_change=" + std::to_string(code - 160)};
        // These two codes also take down the waiting prefab, after the state is set: 171 gives
        // state_change=11 and then the removal.
        if (code == 171 || code == 176) {
            expected.push_back("prefab_remove=WaitingPrefab");
        }
        EXPECT_EQ(events, expected);
        EXPECT_EQ(get<ISlotStateModel>()->GameState(), code - 160);
    }
}

TEST_F(SlotRoom, ActionEventsLeaveTheStateAlone) {
    // Set before listen, so this change is not recorded itself, and to 5 so that a handler
    // touching the state would show.
    get<ISlotStateModel>()->GameState(5);
    listen(
        {"state_change", "slot_bonus_choose_update", "slot_progressive_update", "user_stop_spin"});
    wire::BonusCardItem card;
    card.Index = 3;
    card.IsOpen = true;
    net::ParameterTable cards;
    cards.set(118, js(std::vector<wire::BonusCardItem>{card}));
    push(177, cards);
    wire::ProgressiveItem pools;
    pools.Nine = 12.5;
    net::ParameterTable p;
    p.set(121, js(pools));
    push(178, p);
    wire::ProgressiveWinItem jackpot;
    jackpot.UserName = "Ann";
    jackpot.WinType = 7;
    jackpot.Amount = 12;
    net::ParameterTable w;
    w.set(122, js(jackpot));
    std::optional<wire::ProgressiveWinItem> passed;
    // The jackpot reaches listeners as a typed object, so it is caught by a listener of its own
    // and does not appear in events. The copy outlives the dispatch and is compared below as JSON,
    // which covers the written fields in one go.
    room().Dispatcher().addListener(SlotEvent::PROGRESSIVE_WIN_EVENT,
                                    [&](const wire::ProgressiveWinItem& win) { passed = win; });
    push(179, w);
    push(180);
    EXPECT_EQ(events, (std::vector<std::string>{"slot_bonus_choose_update",
                                                "slot_progressive_update", "user_stop_spin"}));
    EXPECT_EQ(get<ISlotStateModel>()->GameState(), 5);
    ASSERT_TRUE(passed);
    EXPECT_EQ(json::write(*passed), json::write(jackpot));
    EXPECT_TRUE(get<ISlotBonusCardModel>()->FindByIndex(3)->IsOpen);
    EXPECT_EQ(get<ISlotProgressiveModel>()->ProgressiveItem()->Nine, 12.5);
}

// Malformed replies and events are logged once and dropped: the room runs
// on and no model changes.
TEST(SlotBadInput, IsLoggedOnceAndChangesNothing) {
    // Both helpers work on a copy of the table, so a row spoils one key and leaves the rest as the
    // fixture built it.
    auto without = [](std::uint8_t key) {
        auto p = resultEvent(false);
        p.erase(key);
        return p;
    };
    auto with = [](std::uint8_t key, net::Value value, net::ParameterTable p) {
        p.set(key, std::move(value));
        return p;
    };
    wire::WinItem offReel = win(4, 10, {{6, 0}});
    // reply decides the way in: true goes through answer, false through push. The name labels a
    // failure in the trace.
    struct Row {
        const char* name;
        std::uint8_t code;
        bool reply;
        net::ParameterTable parameters;
    };
    const Row rows[] = {
        {"a missing key", 162, false, without(117)},
        {"text that is not JSON", 162, false, with(114, net::Value("{reels"), resultEvent(false))},
        {"a payload of the wrong shape", 162, false,
         with(104, net::Value("[1, 2]"), resultEvent(false))},
        {"a window of two cells", 169, false, with(114, js(window(2)), resultEvent(true))},
        {"a win on reel 6", 162, false,
         with(115, js(std::vector<wire::WinItem>{offReel}), resultEvent(false))},
        {"a card list holding null", 163, false,
         with(118, net::Value("[null]"), net::ParameterTable{})},
        {"the state as text", 100, true,
         with(110, net::Value("2"), statusReply("7", json::Text("me"), 2))},
        {"a status window of two cells", 100, true,
         with(114, js(window(2)), statusReply("7", json::Text("me"), 2))},
        {"a jackpot pool that is not a number", 178, false,
         with(121, net::Value(R"({"Five": "lots"})"), net::ParameterTable{})},
        {"a gamble that is a list", 172, false, with(119, net::Value("[]"), net::ParameterTable{})},
        {"a machine list of texts", 103, true, with(100, net::Value(R"(["7"])"), {})},
        {"a buy-in without its credit", 71, true,
         [] {
             net::ParameterTable p;
             p.set(64, net::Value("R1"));
             p.set(68, net::Value(std::int64_t{5}));
             p.set(71, js(protocol::BankItem{}));
             p.set(66, js(common::testing::user("me", "Me")));
             return p;
         }()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SlotRoomFixture room;
        // A chosen machine, so a dropped status asks again instead of leaving.
        room.dispatch(100, std::string("7"));
        // Taken after the machine is chosen, so that choice does not count as a change.
        const auto before = room.models();
        // Capture starts after the room is set up, so the error count covers the bad message and
        // the frame after it.
        Logged logged;
        if (row.reply) {
            room.answer(row.code, row.parameters);
        } else {
            room.push(row.code, row.parameters);
        }
        room.t.s.frame();
        EXPECT_TRUE(room.registered());
        EXPECT_EQ(room.models(), before);
        int errors = 0;
        for (const auto& [level, line] : logged.lines) {
            errors += level == log::Level::Error ? 1 : 0;
        }
        // Exactly one: zero would mean the message was dropped silently, two that it was reported
        // twice.
        EXPECT_EQ(errors, 1);
        // Aimed at the buy-in row, which does carry a bank item: a message with one part absent
        // must be dropped whole, not applied in part.
        EXPECT_EQ(room.t.bank->updates, 0);
    }
}

TEST_F(SlotRoom, AReplyToAnOperationNobodySentChangesNothing) {
    const auto before = models();
    // The first three codes have handlers and the other five have none. Each is tried both as a
    // reply and as an event, and none may cause a request either.
    for (const std::uint8_t code : {105, 108, 109, 102, 106, 111, 112, 114}) {
        answer(code, {});
        push(code);
    }
    t.s.frame();
    EXPECT_TRUE(registered());
    EXPECT_EQ(models(), before);
    EXPECT_TRUE(t.server->sent.empty());
}

TEST_F(SlotRoom, EveryCodeIsBoundToOneHandler) {
    std::set<std::int32_t> codes;
    std::set<std::string_view> handlers;
    // insert reports false for a value already in the set, so a code or a handler listed twice
    // fails at its own row.
    for (const auto& row : SlotHandlerTable()) {
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
        EXPECT_TRUE(handlers.insert(row.handler).second) << row.handler;
        EXPECT_TRUE(room().Context()->commandBinder().isBound(row.code)) << row.code;
    }
    std::set<std::int32_t> expected{71, 100, 101, 103, 104, 105, 107, 108, 109, 110, 113};
    for (std::int32_t event = 160; event <= 180; ++event) {
        expected.insert(event);
    }
    // Comparing whole sets catches an extra code as well as an absent one: eleven single codes
    // plus 160 to 180 make 32.
    EXPECT_EQ(codes, expected);
    for (const std::int32_t unbound : {102, 106, 111, 112, 114}) {
        EXPECT_FALSE(room().Context()->commandBinder().isBound(unbound)) << unbound;
    }
}

TEST_F(SlotRoom, JoiningRunsTheSlotJoinedCommandOnceAndLeavingTheCommonOne) {
    Logged logged;
    room().Dispatcher().dispatch("room_state_joined");
    int joined = 0;
    for (const auto& [level, line] : logged.lines) {
        // The command is counted by its name in the log, so this check depends on that log text. A
        // second joined command with the same name in its line would raise the count to 2.
        joined += line.find("RoomJoinedStateCommand") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(t.login->DefaultRoom, "R1");
    EXPECT_TRUE(Rooms::shows(room(), "WaitingPrefab"));
    // Joining sends request 101 once; leaving then sends 65 once and raises ROOM_STOP under the
    // room's name.
    ASSERT_EQ(t.server->count(101), 1);
    room().Dispatcher().dispatch("room_state_leave");
    EXPECT_EQ(t.server->count(65), 1);
    EXPECT_TRUE(t.heardEntry("R1:ROOM_STOP"));
}

}  // namespace
}  // namespace quorva::games::slots::testing
