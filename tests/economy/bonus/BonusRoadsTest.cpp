/*
 * Follows the bonus module from its first status request through the countdown to a spin and its
 * answer. The state machine is first checked alone, against a full table of states and triggers.
 * The later tests run the whole module on the fixture: they fire triggers, dispatch server replies
 * under codes 48 and 49, let time pass, and then look at the state, the requests sent, the models
 * and the noted events. The time a reply gives for the last bonus decides between a countdown and
 * a free spin, so many cases differ only in that value.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "economy/bonus/BonusStateMachine.h"
#include "economy/bonus/TimerBonusModel.h"
#include "economy/bonus/handlers/StatusHandler.h"
#include "platform/net/Value.h"
#include "tests/economy/bonus/BonusFixture.h"

namespace quorva::economy::testing {
namespace {

using S = BonusStates;
using T = BonusTrigger;
using Strings = std::vector<std::string>;

// The position matters as well as the key: p3 stands at index 3 here, and the spin tests move it
// to show which list an index was taken from.
const std::vector<std::string> kEight = {prize("p0", 1000, "coin"), prize("p1", 5, "gem"),
                                         prize("p2", 0, "coin"),    prize("p3", 25000, "coin"),
                                         prize("p4", 10, "gem"),    prize("p5", 50000, "coin"),
                                         prize("p6", 2, "gem"),     prize("p7", 100000, "coin")};

// Walks a machine without commands to a state along permitted roads.
void reach(BonusStateMachine& sm, S state) {
    const std::vector<T> toReady = {T::state_status, T::state_status_waiting,
                                    T::state_status_success, T::state_bonus_ready};
    const std::map<S, std::vector<T>> roads = {
        {S::initialize, {}},
        {S::status, {T::state_status}},
        {S::status_waiting, {T::state_status, T::state_status_waiting}},
        {S::status_success, {T::state_status, T::state_status_waiting, T::state_status_success}},
        {S::bonus_waiting,
         {T::state_status, T::state_status_waiting, T::state_status_success,
          T::state_bonus_waiting}},
        {S::bonus_ready, toReady},
    };
    // The three spin states are missing from the map on purpose of the walk: they share the road
    // through bonus_ready and bonus_spin_waiting, and are told apart after that.
    if (const auto it = roads.find(state); it != roads.end()) {
        for (T step : it->second) {
            sm.StateFire(step);
        }
        return;
    }
    for (T step : toReady) {
        sm.StateFire(step);
    }
    sm.StateFire(T::state_spin_waiting);
    if (state == S::bonus_spin_success) {
        sm.StateFire(T::state_spin_success);
    } else if (state == S::bonus_spin_error) {
        sm.StateFire(T::state_spin_error);
    }
}

// Every reachable state with every trigger; a trigger the state does not take
// leaves it where it is. Nothing leads into error.
TEST(BonusStateMachine, TakesOnlyThePermittedTriggersOfEachState) {
    // Both bonus_waiting and bonus_ready take state_spin_success. That is what lets a spin's reply
    // count when it comes after the wheel has closed.
    const std::vector<std::pair<S, std::vector<std::pair<T, S>>>> permitted = {
        {S::initialize, {{T::state_initialize, S::initialize}, {T::state_status, S::status}}},
        {S::status, {{T::state_status_waiting, S::status_waiting}}},
        {S::status_waiting, {{T::state_status_success, S::status_success}}},
        {S::status_success,
         {{T::state_bonus_waiting, S::bonus_waiting}, {T::state_bonus_ready, S::bonus_ready}}},
        {S::bonus_waiting,
         {{T::state_bonus_ready, S::bonus_ready}, {T::state_spin_success, S::bonus_waiting}}},
        {S::bonus_ready,
         {{T::state_spin_waiting, S::bonus_spin_waiting},
          {T::state_spin_success, S::bonus_waiting}}},
        {S::bonus_spin_waiting,
         {{T::state_spin_success, S::bonus_spin_success},
          {T::state_spin_error, S::bonus_spin_error},
          {T::state_bonus_waiting, S::bonus_waiting}}},
        {S::bonus_spin_success, {{T::state_bonus_waiting, S::bonus_waiting}}},
        {S::bonus_spin_error, {{T::state_bonus_waiting, S::bonus_waiting}}},
    };
    for (const auto& [from, moves] : permitted) {
        // The loop covers the trigger values from 0 up to and including action_state_change_bonus,
        // so triggers absent from a state's row are tried as well.
        for (int t = 0; t <= static_cast<int>(T::action_state_change_bonus); ++t) {
            const auto trigger = static_cast<T>(t);
            // Starting from the present state makes "no move" the expected outcome unless the
            // table names another one.
            S expected = from;
            for (const auto& [allowed, to] : moves) {
                if (allowed == trigger) {
                    expected = to;
                }
            }
            // Each pair gets its own machine, because the trigger before may have moved the last
            // one.
            BonusStateMachine sm;
            reach(sm, from);
            // If the walk itself went astray, the next check would prove nothing, so the test
            // stops here.
            ASSERT_EQ(sm.States().state(), from);
            sm.StateFire(trigger);
            EXPECT_EQ(sm.States().state(), expected)
                << fsm::enumName(from) << " + " << fsm::enumName(trigger);
        }
    }
}

TEST(BonusRoads, TheStartAsksForTheStatusOnceWithTheModuleKey) {
    BonusRoad t;
    t.start();
    EXPECT_EQ(t.state(), S::status_waiting);
    ASSERT_EQ(t.server->sent.size(), 1u);
    const auto& sent = t.server->sent[0];
    EXPECT_EQ(sent.code, 48);
    // The lookup by type gives null when the value is held as another type, so this checks how the
    // number is stored and not just that it equals 1.
    ASSERT_NE(sent.parameters().find(0)->get<std::uint8_t>(), nullptr) << "a byte";
    EXPECT_EQ(*sent.parameters().find(0)->get<std::uint8_t>(), 1);
    EXPECT_EQ(sent.text(42), "BonusModule");
    // Parameters 0 and 42 make up the whole request.
    EXPECT_EQ(sent.parameters().size(), 2u);
    // Each state is announced, then its trigger's name; bonus_waiting is state 4
    // and its trigger state_bonus_waiting 5, so the names come from the table.
    EXPECT_TRUE(t.heard("action_state_change_bonus=status"));
    EXPECT_TRUE(t.heard("state_status_waiting"));

    // A last bonus at this very moment leaves the full 300 s, hence bonus_waiting and not
    // bonus_ready.
    t.status(config(kEight), 0s);
    EXPECT_EQ(t.state(), S::bonus_waiting);
    const auto announced =
        std::find(t.events.begin(), t.events.end(), "action_state_change_bonus=bonus_waiting");
    ASSERT_NE(announced, t.events.end());
    // The search begins at the state's announcement, so it succeeds only if the trigger's name
    // comes after it.
    EXPECT_NE(std::find(announced, t.events.end(), "state_bonus_waiting"), t.events.end());
    EXPECT_EQ(t.model()->PrizeList().size(), 8u);
    EXPECT_EQ(*t.model()->SettingItem()->id, "wheel-1");
    EXPECT_DOUBLE_EQ(t.timer()->NextFreeSpinTimeInSec(), 300);
}

// A refused or unreadable status changes nothing and is asked again a minute
// later (then after longer waits); a good answer then carries on.
TEST(BonusRoads, AFailedStatusIsAskedAgainLater) {
    const std::vector<std::pair<const char*, protocol::Response>> rows = {
        {"refused", reply(48, {{35, Value(config(kEight))}}, 3, "busy")},
        {"not JSON", reply(48, {{35, Value(std::string("{nope"))}, {51, Value(at(0s))}})},
        {"no time", reply(48, {{35, Value(config(kEight))}})},
    };
    for (const auto& [name, response] : rows) {
        BonusRoad t;
        t.start();
        t.d().dispatch(48, response);
        EXPECT_EQ(t.state(), S::status_waiting) << name;
        EXPECT_TRUE(t.model()->PrizeList().empty()) << name;
        EXPECT_FALSE(t.model()->SettingItem()) << name;
        // 59 s must bring no second request; two more seconds carry the clock past the 60 s mark.
        t.seconds(1.0, 59);
        EXPECT_EQ(t.server->sent.size(), 1u) << name;
        t.seconds(1.0, 2);
        ASSERT_EQ(t.server->sent.size(), 2u) << name << ": asked again after 60 s";
        t.status(config(kEight), -3600s);
        EXPECT_EQ(t.state(), S::bonus_ready) << name;
    }
    EXPECT_FLOAT_EQ(StatusHandler::RetryDelay(1), 60);
    EXPECT_FLOAT_EQ(StatusHandler::RetryDelay(2), 120);
    // The waits are bounded: doubling from 60 s would give 30,720 s at the tenth try, but it is
    // 900 s.
    EXPECT_FLOAT_EQ(StatusHandler::RetryDelay(10), 900);
}

// One row of the countdown table. The last bonus stays at the fixture's start and the clock is
// moved by sinceLastBonus, so the time left is 300 s minus that value.
struct Countdown {
    const char* name;
    std::chrono::milliseconds sinceLastBonus;
    Strings updates;  // tenths of a second
    int readyAfter;   // seconds after the status reply
};

// The countdown steps once a minute, each update already holding the next
// minute; the free spin is ready 60 × ⌈left / 60⌉ s after the start. A last
// bonus in the future counts as just now.
TEST(TimerBonusModel, CountsDownAMinuteAtATimeAndThenReadiesTheFreeSpin) {
    const std::vector<Countdown> rows = {
        {"300 s", 0ms, {"3000", "2400", "1800", "1200", "600", "0"}, 300},
        {"299.5 s", 500ms, {"2995", "2395", "1795", "1195", "595", "-5"}, 300},
        {"130 s", 170'000ms, {"1300", "700", "100", "-500"}, 180},
        {"clock behind", -3'600'000ms, {"3000", "2400", "1800", "1200", "600", "0"}, 300},
    };
    for (const auto& row : rows) {
        BonusRoad t;
        t.start();
        // The clock is moved after the start and before the reply, because the time left is worked
        // out when the status comes in.
        t.s.clock.setUtcNow(kNow + row.sinceLastBonus);
        t.status(config(kEight), 0s);
        EXPECT_EQ(t.state(), S::bonus_waiting) << row.name;
        EXPECT_TRUE(t.heard("timer_bonus_start=" + row.updates.front())) << row.name;
        int elapsed = 0;
        // The limit of 1000 ends the loop if the countdown never finishes, and the check on
        // elapsed then fails.
        while (t.state() == S::bonus_waiting && elapsed < 1000) {
            t.seconds(1.0);
            ++elapsed;
        }
        EXPECT_EQ(elapsed, row.readyAfter) << row.name;
        Strings updates;
        for (const auto& e : t.events) {
            if (e.rfind("timer_bonus_update=", 0) == 0) {
                // "timer_bonus_update=" has 19 characters, so this keeps the tenths alone.
                updates.push_back(e.substr(19));
            }
        }
        EXPECT_EQ(updates, row.updates) << row.name;
        // The stop carries 0 even where the last update went below zero, as in the rows ending in
        // −5 and −500.
        EXPECT_TRUE(t.heard("timer_bonus_stop=0")) << row.name;
        EXPECT_EQ(t.state(), S::bonus_ready) << row.name;
    }
}

TEST(TimerBonusModel, NoTimeLeftGoesStraightToTheStop) {
    BonusRoad t;
    t.start();
    // The boundary case: exactly 300 s have gone, so 0 s are left and that already counts as
    // ready. The stop is still announced, but no start comes before it.
    t.status(config(kEight), -300s);
    EXPECT_EQ(t.state(), S::bonus_ready);
    EXPECT_TRUE(t.heard("timer_bonus_stop=0"));
    EXPECT_FALSE(std::any_of(t.events.begin(), t.events.end(),
                             [](const auto& e) { return e.rfind("timer_bonus_start", 0) == 0; }));
    t.machine()->StateFire(T::state_bonus_waiting);
    EXPECT_EQ(t.state(), S::bonus_ready) << "ignored in bonus_ready";
}

std::string bankJson(std::int64_t coin, std::int32_t gem) {
    return R"({"UserName":"Me","UserKey":"me","Coin":)" + std::to_string(coin) + R"(,"Gem":)" +
           std::to_string(gem) + "}";
}

// The reply to a spin in four parts: 51 the time of this spin, 35 the result, 50 the new
// configuration with its prizes, 39 the bank. The time is fixed at the fixture's start, however
// late the reply is dispatched. The coin balance is larger than 32 bits can hold.
protocol::Response spinReply(const std::string& winKey, std::int64_t win,
                             const std::vector<std::string>& refill) {
    return reply(
        49,
        {{51, Value(at(0s))},
         {35, Value(R"({"WinKey":")" + winKey + R"(","WinPrize":)" + std::to_string(win) + "}")},
         {50, Value(config(refill))},
         {39, Value(bankJson(4'200'025'000, 600))}});
}

// The spin goes out with the setting's id; its reply sets the result, takes the
// win index from the list as it was, refills the list, and hands the bank over
// five seconds later.
TEST(BonusRoads, ASpinTakesTheWinIndexBeforeTheRefillAndTheBankFiveSecondsLater) {
    BonusRoad t;
    t.ready(kEight);
    // −2 is a value GetWinIndex is not expected to give, since −1 means no match; it shows whether
    // the listener ran at all.
    int indexAtSuccess = -2;
    // The index is read inside the state change itself, at the moment when a listener would need
    // it to stop the wheel. Reading it after the dispatch would already see the refilled list.
    t.d().addListener(BonusStateMachine::STATE_CHANGE, [&](const ioc::Event& e) {
        if (const auto* s = e.dataAs<S>(); s && *s == S::bonus_spin_success) {
            indexAtSuccess = t.model()->GetWinIndex();
        }
    });
    t.machine()->StateFire(T::state_spin_waiting);
    ASSERT_EQ(t.server->sent.size(), 1u);
    EXPECT_EQ(t.server->sent[0].code, 49);
    EXPECT_EQ(t.server->sent[0].text(46), "wheel-1");
    EXPECT_EQ(t.server->sent[0].text(42), "BonusModule");
    t.machine()->StateFire(T::state_spin_waiting);
    EXPECT_EQ(t.server->sent.size(), 1u) << "a second click while it is out";

    // The refill moves p3 from index 3 to index 1, so the two checks below can tell the old list
    // from the new one.
    t.d().dispatch(49,
                   spinReply("p3", 25000, {prize("n0", 1, "coin"), prize("p3", 25000, "coin")}));
    EXPECT_EQ(indexAtSuccess, 3);
    EXPECT_EQ(t.model()->GetWinIndex(), 1) << "the refilled list";
    EXPECT_EQ(t.state(), S::bonus_spin_success);
    const auto success = std::find(t.events.begin(), t.events.end(), "state_spin_success");
    // The list update must come after state_spin_success; if it came first, those who hear the
    // success would look up the key in the new prizes.
    EXPECT_NE(std::find(success, t.events.end(), "bonus_list_update"), t.events.end());
    // Four seconds are too early for the bank and six are enough, which places the five-second
    // delay between them.
    t.seconds(1.0, 4);
    EXPECT_FALSE(t.heard("bank_update"));
    t.seconds(1.0, 2);
    EXPECT_TRUE(t.heard("bank_update"));
    EXPECT_EQ(t.bank->BankItem()->Coin, 4'200'025'000);

    t.machine()->StateFire(T::state_bonus_waiting);
    EXPECT_EQ(t.state(), S::bonus_waiting) << "the countdown from this spin";
}

// The wheel closed while its spin was out: the countdown from the old
// LastBonusAt finds nothing left and readies a free spin, but the reply still
// counts: it restarts the countdown from the spin's LastBonusAt, and its bank
// follows.
TEST(BonusRoads, ASpinAnsweredAfterTheWheelClosedStillStartsTheNextCountdown) {
    BonusRoad t;
    // The status answered here puts the last bonus 3600 s back, so closing the wheel leads through
    // bonus_waiting straight to bonus_ready while the spin is still unanswered.
    t.ready(kEight);
    t.machine()->StateFire(T::state_spin_waiting);
    t.machine()->StateFire(T::state_bonus_waiting);
    EXPECT_EQ(t.state(), S::bonus_ready) << "nothing left of the old countdown";
    // Drops what closing the wheel caused, so the start noted below can only come from the reply.
    t.events.clear();
    t.d().dispatch(49, spinReply("p3", 25000, kEight));
    EXPECT_EQ(t.state(), S::bonus_waiting);
    EXPECT_TRUE(t.heard("timer_bonus_start=3000")) << "the full interval from the spin";
    t.seconds(1.0, 6);
    EXPECT_TRUE(t.heard("bank_update"));
    // 6 + 240 = 246 s since the reply, still short of 300; the 120 s that follow carry it past the
    // end.
    t.seconds(60.0, 4);
    EXPECT_EQ(t.state(), S::bonus_waiting) << "a full interval to go";
    t.seconds(60.0, 2);
    EXPECT_EQ(t.state(), S::bonus_ready);
}

TEST(BonusRoads, ABankThatCameInBetweenIsNotOverwrittenByTheSpinsBank) {
    BonusRoad t;
    t.ready(kEight);
    t.machine()->StateFire(T::state_spin_waiting);
    t.d().dispatch(49, spinReply("p3", 25000, kEight));
    // The other bank arrives two seconds after the reply, inside the five-second delay. The next
    // five seconds run past the moment at which the spin's bank would be handed over.
    t.seconds(1.0, 2);
    t.bank->UpdateCredit(123);  // a buy-in, a transfer: it already holds the spin
    t.seconds(1.0, 5);
    EXPECT_EQ(t.bank->BankItem()->Coin, 123);
}

// A refused, unreadable or unanswered spin shows a toast and takes the error road.
TEST(BonusRoads, AFailedSpinShowsWhyAndTakesTheErrorRoad) {
    struct Row {
        const char* name;
        // Empty means that the server does not answer, and the row then waits for the timeout.
        std::optional<protocol::Response> answer;
        std::string toast;
    };
    const std::vector<Row> rows = {
        {"refused", reply(49, {}, 5, "Come back tomorrow"), "Come back tomorrow"},
        {"unreadable", reply(49, {{35, Value(std::string("[}"))}}),
         "The spin's answer could not be read."},
        {"no answer", std::nullopt, "No answer from server."},
    };
    for (const auto& row : rows) {
        BonusRoad t;
        t.ready(kEight);
        t.machine()->StateFire(T::state_spin_waiting);
        if (row.answer) {
            t.d().dispatch(49, *row.answer);
        } else {
            // After 19 s the spin is still waiting and after 21 s it has failed, so the timeout
            // lies between the two.
            t.seconds(1.0, 19);
            EXPECT_EQ(t.state(), S::bonus_spin_waiting) << row.name;
            t.seconds(1.0, 2);
        }
        EXPECT_EQ(t.state(), S::bonus_spin_error) << row.name;
        EXPECT_TRUE(t.heard("quick_message=" + row.toast)) << row.name;
        EXPECT_FALSE(t.model()->BonusSpinItem()) << row.name;
        // Half a minute is far beyond the five-second delay of a good spin, so a bank still on its
        // way would show up here.
        t.seconds(1.0, 30);
        EXPECT_FALSE(t.heard("bank_update")) << row.name;
    }
}

TEST(BonusModel, KeepsTheFirstOfEqualKeysInOneListObject) {
    BonusRoad t;
    auto model = t.model();
    // The address is kept to show that ADD changes the contents of one list and does not put a new
    // list in its place, so a reference held elsewhere goes on seeing the present prizes.
    auto* list = &model->PrizeList();
    protocol::BonusPrizeItem a, b, c;
    a.Key = "a";
    b.Key = "b";
    c.Key = "a";
    c.Prize = 9;
    model->ADD(std::vector<protocol::BonusPrizeItem>{a, b, c});
    EXPECT_EQ(&model->PrizeList(), list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].Prize, 0) << "the first of two equal keys";
    protocol::BonusSpinItem spin;
    spin.WinKey = "b";
    model->BonusSpinItem(spin);
    EXPECT_EQ(model->GetWinIndex(), 1);
    // The index is looked up from the stored key and the present list; a key that no prize has
    // gives −1.
    spin.WinKey = "zz";
    model->BonusSpinItem(spin);
    EXPECT_EQ(model->GetWinIndex(), -1);
    t.events.clear();
    // Adding nothing replaces the old prizes with an empty list and is still announced.
    model->ADD(std::vector<protocol::BonusPrizeItem>{});
    EXPECT_TRUE(list->empty());
    EXPECT_TRUE(t.heard("bonus_list_update"));
}

}  // namespace
}  // namespace quorva::economy::testing
