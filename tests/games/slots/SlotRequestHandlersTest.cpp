#include <gtest/gtest.h>

#include "games/slots/SlotEvent.h"
#include "platform/net/Value.h"
#include "tests/games/slots/SlotRoomFixture.h"

namespace quorva::games::slots::testing {
namespace {

using common::testing::Logged;

// The whole parameter table is compared, so an extra parameter fails the test just as a missing
// one does.
TEST_F(SlotRoom, RequestsCarryTheKindAndTheRoom) {
    dispatch(101);
    const auto* sent = t.server->last(101);
    ASSERT_NE(sent, nullptr);
    net::ParameterTable expected;
    expected.set(0, net::Value(std::int32_t{6}));
    expected.set(64, net::Value("R1"));
    expected.set(101, net::Value("me"));
    EXPECT_EQ(sent->parameters(), expected);
}

// The reply to 101 has to trigger the next request by itself. An empty text under key 124 asks for
// the player's own machine, and the waiting screen stays up because that second request has no
// answer yet.
TEST_F(SlotRoom, AGoodUserStatusAsksOnceForTheOwnMachine) {
    listen({"slot_user_update"});
    answer(101, [] {
        net::ParameterTable p;
        p.set(64, net::Value("R1"));
        p.set(103, js(player("me", 800)));
        return p;
    }());
    EXPECT_EQ(events, std::vector<std::string>{"slot_user_update"});
    EXPECT_EQ(get<ISlotUserModel>()->SlotUserItem()->Credit, 800);
    ASSERT_EQ(t.server->count(100), 1);
    EXPECT_EQ(t.server->last(100)->text(124), "");
    EXPECT_TRUE(Rooms::shows(room(), "WaitingPrefab"));
}

// Only a machine whose player key equals the own key "me" is not watched as a spectator. A machine
// with no player counts as watched too, so a missing key must not be treated as a match. All three
// replies go to the same room, so the flag is worked out anew each time.
TEST_F(SlotRoom, TheSpectatorFlagComparesTheMachinesPlayerWithTheOwnKey) {
    struct Row {
        const char* name;
        json::Text owner;
        bool spectator;
    };
    for (const Row& row : {Row{"own machine", "me", false}, Row{"nobody's", std::nullopt, true},
                           Row{"another's", "u2", true}}) {
        SCOPED_TRACE(row.name);
        answer(100, statusReply("7", row.owner, 2));
        EXPECT_EQ(get<ISlotModel>()->IsSpectator(), row.spectator);
    }
}

TEST_F(SlotRoom, TheStatusReplySetsTheStateLastThenRebuildsThenDropsTheWaitingScreen) {
    dispatch(100, std::string("7"));
    EXPECT_TRUE(Rooms::shows(room(), "WaitingPrefab"));
    EXPECT_EQ(t.server->last(100)->text(124), "7");
    // Listening starts only after the request, so the list holds just what the reply causes.
    listen({"slot_user_update", "slot_bonus_update", "slot_double_down_update",
            "slot_visible_reel_update", "slot_bonus_choose_update", "slot_progressive_update",
            "state_change", "change_view", "prefab_remove"});
    answer(100, statusReply("7", json::Text("u2"), 4));
    // The view change itself takes the room frame down first.
    std::erase(events, "prefab_remove=RoomFramePrefab");
    // The order matters to the screens. The state comes after the other model updates, so whoever
    // reacts to it finds the new data in place. The view is rebuilt after that, and the waiting
    // screen goes last, once there is something to show.
    EXPECT_EQ(events,
              (std::vector<std::string>{
                  "slot_user_update", "slot_bonus_update", "slot_double_down_update",
                  "slot_visible_reel_update", "slot_bonus_choose_update", "slot_progressive_update",
                  "state_change=4", "change_view", "prefab_remove=WaitingPrefab"}));
    EXPECT_EQ(get<ISlotModel>()->GetMachineItem()->MachineId, "7");
    EXPECT_EQ(get<ISlotModel>()->GetMachineItem()->SpinCount, 0);
    EXPECT_EQ(get<ISlotReelModel>()->ReelList(5).size(), 20u);
    ASSERT_NE(get<ISlotLineModel>()->GetLineByNum(1), nullptr);
    EXPECT_EQ(get<ISlotProgressiveModel>()->ProgressiveItem()->Five, 1000.5);
    EXPECT_FALSE(Rooms::shows(room(), "WaitingPrefab"));
}

// Both the spin, 104, and the stop, 113, treat return code 10 as a reason to offer the buy-in, and
// codes 3 and 4 as a message on screen. In each refusal spin_fail comes last. The server's text is
// escaped before it is shown or passed on, so <b> arrives as &lt;b&gt;. Code 0 sends none of these
// events.
TEST_F(SlotRoom, ARefusedSpinOrStopOpensTheBuyInOnTenAndToastsOtherwise) {
    struct Row {
        std::uint8_t code;
        std::int16_t rc;
        std::vector<std::string> heard;
    };
    const Row rows[] = {
        {104, 10, {"show_buyin", "spin_fail"}},
        {104, 3, {"quick_message=No &lt;b&gt;spin&lt;/b&gt;", "spin_fail"}},
        {113, 10, {"show_buyin", "spin_fail"}},
        {113, 4, {"quick_message=No &lt;b&gt;spin&lt;/b&gt;", "spin_fail"}},
        {104, 0, {}},
    };
    listen({"show_buyin", "quick_message", "spin_fail"});
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.code) + " " + std::to_string(row.rc));
        events.clear();
        // The listener writes into this local by reference, so it has to be removed before the
        // loop pass ends. Left in place, it would write to a dead object on the next refusal.
        SlotRefusal refusal;
        auto id = room().Dispatcher().addListener(
            SlotEvent::SPIN_FAIL, [&](const SlotRefusal& heard) { refusal = heard; });
        // The snapshot covers the accepted reply as well as the refusals: with code 0 the reply
        // alone changes no model.
        const auto before = models();
        answer(row.code, {}, row.rc, "No <b>spin</b>");
        EXPECT_EQ(events, row.heard);
        if (row.rc != 0) {
            EXPECT_EQ(refusal.Operation, row.code);
            EXPECT_EQ(refusal.ReturnCode, row.rc);
            EXPECT_EQ(refusal.Message, "No &lt;b&gt;spin&lt;/b&gt;");
        }
        EXPECT_EQ(models(), before);
        room().Dispatcher().removeListener(id);
    }
}

// The key and the win amount are filled in to show that they are dropped. The text sent must equal
// the JSON of an item with nothing but the bet level set.
TEST_F(SlotRoom, TheSpinRequestCarriesOnlyTheBetLevel) {
    wire::SpinItem spin;
    spin.BetCreditPerLine = 5;
    spin.UserKey = "me";
    spin.TotalWinAmount = 99;
    dispatch(104, spin);
    ASSERT_EQ(t.server->count(104), 1);
    wire::SpinItem only;
    only.BetCreditPerLine = 5;
    EXPECT_EQ(t.server->last(104)->text(111), json::write(only));
}

// Both gamble operations are tried with an accepted and a refused reply. The waiting screen goes
// up with the request and comes down with either answer. A refusal sends double_down_fail and
// nothing else, even though the buy-in and message events are listened for too.
TEST_F(SlotRoom, GambleStepsWaitForTheServerAndARefusalFreesThePanel) {
    listen({"double_down_fail", "show_buyin", "quick_message"});
    for (const std::uint8_t code : {110, 107}) {
        for (const std::int16_t rc : {0, 5}) {
            SCOPED_TRACE(std::to_string(code) + " " + std::to_string(rc));
            events.clear();
            if (code == 110) {
                dispatch(110, std::int32_t{8});
                EXPECT_EQ(t.server->last(110)->integer(120), 8);
            } else {
                dispatch(107);
            }
            EXPECT_TRUE(Rooms::shows(room(), "WaitingPrefab"));
            answer(code, {}, rc, "busy");
            EXPECT_FALSE(Rooms::shows(room(), "WaitingPrefab"));
            EXPECT_EQ(events, rc == 0 ? std::vector<std::string>{}
                                      : std::vector<std::string>{"double_down_fail"});
        }
    }
}

// The amount bought, 2500 under key 68, differs from the credits the test passes in for key 72, so
// a handler that read the wrong key would be noticed. The credit is a ready-made value so that the
// caller picks its wire type.
net::ParameterTable buyInReply(net::Value credit) {
    net::ParameterTable p;
    p.set(64, net::Value("R1"));
    p.set(68, net::Value(std::int64_t{2500}));
    p.set(72, std::move(credit));
    p.set(66, js(common::testing::user("me", "Me")));
    protocol::BankItem bank;
    bank.Coin = 7;
    p.set(71, js(bank));
    return p;
}

// The credit arrives as the floating-point 2400.0 and is stored as the whole number 2400. It is
// taken from the reply, not worked out from the 2500 asked for. After the refusal the credit is
// still 2400 and the bank's update count is still 1, so a refused reply touches neither.
TEST_F(SlotRoom, ABuyInSetsTheCreditFromTheReplyAndARefusalFreesTheDialog) {
    listen({"user_update_credit", "hide_buyin", "buyin_fail", "main_message"});
    dispatch(71, std::int64_t{2500});
    EXPECT_EQ(t.server->last(71)->integer(68), 2500);

    answer(71, buyInReply(net::Value(2400.0)));
    EXPECT_EQ(get<ISlotUserModel>()->SlotUserItem()->Credit, 2400);
    EXPECT_EQ(t.bank->BankItem()->Coin, 7);
    EXPECT_EQ(events, (std::vector<std::string>{"user_update_credit", "hide_buyin"}));

    events.clear();
    answer(71, {}, 2, "No money");
    EXPECT_EQ(events, (std::vector<std::string>{"main_message", "buyin_fail"}));
    EXPECT_EQ(get<ISlotUserModel>()->SlotUserItem()->Credit, 2400);
    EXPECT_EQ(t.bank->updates, 1);
}

TEST_F(SlotRoom, EachMachineListReplyReplacesTheList) {
    auto list = get<ISlotMachineListModel>();
    // One entry is put in beforehand so that the empty list after the request proves that asking
    // clears it, before any reply has come.
    list->AddMachineList({machine("1", std::nullopt)});
    dispatch(103);
    EXPECT_TRUE(list->GetMachineList()->empty());
    EXPECT_EQ(t.server->count(103), 1);
    auto machines = [](int n) {
        net::ParameterTable p;
        std::vector<wire::MachineItem> all;
        for (int i = 0; i < n; ++i) {
            auto m = machine(std::to_string(i), json::Text("someone-long-key"));
            m.UserName = std::nullopt;
            all.push_back(m);
        }
        p.set(100, js(all));
        return p;
    };
    // The capture begins before the first reply so that it covers the handling of all three lists.
    // The player key in them must not turn up in any log line.
    Logged logged;
    answer(103, machines(3));
    dispatch(103);
    answer(103, machines(2));
    // This second reply comes without a request of its own, so no clearing by the request can
    // help. A handler that only appended would end at four entries and not two.
    answer(103, machines(2));
    EXPECT_EQ(list->GetMachineList()->size(), 2u);
    for (const auto& [level, line] : logged.lines) {
        EXPECT_EQ(line.find("someone-long-key"), std::string::npos) << line;
    }
}

// The outcome depends on which request failed. A failed user status or own machine, the rows with
// an empty machine id, takes the player out of the room with a message. A failed machine that the
// player chose, "9" here, falls back to the own machine instead. Refused and malformed replies are
// treated alike, apart from the text.
TEST(SlotJoinRoad, NeverLeavesThePlayerBehindTheWaitingScreen) {
    struct Row {
        const char* name;
        std::uint8_t code;
        std::string machineId;  // of the status request
        std::int16_t rc;
        bool malformed;
        bool leaves;
        std::string told;
    };
    const Row rows[] = {
        {"user status refused", 101, "", 3, false, true, "Gone"},
        {"user status malformed", 101, "", 0, true, true, "The machine could not be loaded."},
        {"own machine refused", 100, "", 3, false, true, "Gone"},
        {"own machine malformed", 100, "", 0, true, true, "The machine could not be loaded."},
        {"chosen machine refused", 100, "9", 3, false, false, ""},
        {"chosen machine malformed", 100, "9", 0, true, false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs its own room, since several rows end with the room closed.
        SlotRoomFixture fresh;
        common::MessageItem told;
        fresh.room().Dispatcher().addListener(
            "main_message", [&](const ioc::Event& e) { told = *e.dataAs<common::MessageItem>(); });
        // Request 100 puts up the waiting screen itself, as the tests above show. For 101 it is
        // added by hand, so both paths start with the player waiting.
        if (row.code == 100) {
            fresh.dispatch(100, row.machineId);
        } else {
            fresh.dispatch(101);
            fresh.room().Dispatcher().dispatch(common::PrefabEvent::ADD,
                                               std::string("WaitingPrefab"));
        }
        const auto before = fresh.models();
        // A malformed reply is one with return code 0 and an empty parameter table: it claims
        // success but lacks the data.
        fresh.answer(row.code, {}, row.malformed ? 0 : row.rc, "Gone");
        EXPECT_EQ(fresh.models(), before);
        if (row.leaves) {
            EXPECT_NE(told.Message.find(row.told), std::string::npos) << told.Message;
            // The room is gone only after the next frame, so the check has to wait for it.
            fresh.t.s.frame();
            EXPECT_FALSE(fresh.registered());
        } else {
            // Back to the own machine, asked once.
            EXPECT_TRUE(fresh.registered());
            // The two requests are the one for machine "9" and the one for the own machine. When
            // that second one is refused as well, the player leaves, so the fallback cannot go
            // round in circles.
            ASSERT_EQ(fresh.t.server->count(100), 2);
            EXPECT_EQ(fresh.t.server->last(100)->text(124), "");
            fresh.answer(100, {}, 3, "Gone");
            fresh.t.s.frame();
            EXPECT_FALSE(fresh.registered());
        }
    }
}

}  // namespace
}  // namespace quorva::games::slots::testing
