/*
 * Follows the bank module from a request through its reply, refusal or timeout, and checks the
 * state machine that steers it. The first test drives a bare BankStateMachine through its
 * triggers; the later ones use BankRoad, feed in replies or pushed events and compare the exact
 * log. A request takes the machine into waiting, where it takes no second one, and an answer, an
 * error or a timeout brings it back to show. In the log, an event raised by a command comes before
 * the event that ran the command, because the recording listener hears the outer event last.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "economy/bank/BankEvent.h"
#include "economy/bank/BankStateMachine.h"
#include "economy/bank/handlers/TransferEventHandler.h"
#include "protocol/shared/ServerCodes.h"
#include "tests/economy/bank/BankFixture.h"

namespace quorva::economy::testing {
namespace {

using S = BankStates;
using T = BankTrigger;
using Op = protocol::ClientOperationCode;
using Strings = std::vector<std::string>;

// The same key carries the request and its reply; what sets them apart is whether a response comes
// with the event.
ioc::EventKeyView status() {
    return ioc::keyOf(Op::BankStatus);
}
ioc::EventKeyView transfer() {
    return ioc::keyOf(Op::BankTransfer);
}
ioc::EventKeyView pushedTransfer() {
    return ioc::keyOf(protocol::LobbyEventCode::Transfer);
}

// Both banks are pasted in as raw JSON, so they must be complete values such as those bankJson
// makes.
std::string transferJson(std::int64_t coin, std::int64_t gem, const std::string& senderBank,
                         const std::string& recipientBank) {
    return R"({"TransferCoin":)" + std::to_string(coin) + R"(,"TransferGem":)" +
           std::to_string(gem) + R"(,"SenderBank":)" + senderBank + R"(,"RecipientBank":)" +
           recipientBank + "}";
}

// Walks a machine without commands to a state along permitted roads.
void reach(BankStateMachine& sm, S state) {
    const std::map<S, std::vector<T>> roads = {
        {S::initialize, {}},
        {S::status, {T::state_status}},
        {S::waiting, {T::state_status, T::state_waiting}},
        {S::show, {T::state_status, T::state_waiting, T::state_show}},
        {S::transfer, {T::state_status, T::state_waiting, T::state_show}},
        {S::error, {T::state_status, T::state_waiting, T::state_error}},
    };
    for (T step : roads.at(state)) {
        sm.StateFire(step);
    }
    if (state == S::transfer) {
        sm.Transfer(BankRoad::gift(0, 1));
    }
}

// Every state with every trigger: where the machine goes; a trigger the state
// does not take leaves it where it is, silently. asset_loading is never reached.
TEST(BankStateMachine, TakesOnlyThePermittedTriggersOfEachState) {
    const std::vector<std::pair<S, std::vector<std::pair<T, S>>>> permitted = {
        {S::initialize, {{T::state_initialize, S::initialize}, {T::state_status, S::status}}},
        {S::status, {{T::state_waiting, S::waiting}}},
        {S::show, {{T::state_status, S::status}, {T::state_transfer, S::transfer}}},
        {S::transfer, {{T::state_waiting, S::waiting}}},
        {S::waiting, {{T::state_error, S::error}, {T::state_show, S::show}}},
        {S::error, {{T::state_show, S::show}}},
    };
    for (const auto& [from, moves] : permitted) {
        // Tries triggers 0 to 6; one numbered 7 or above would go untested until this bound is
        // raised.
        for (int t = 0; t < 7; ++t) {
            const auto trigger = static_cast<T>(t);
            // Staying put is the default, and only a listed pair changes it. From show, status
            // leads to status and transfer to transfer, while the other five triggers must leave
            // it in show.
            S expected = from;
            for (const auto& [allowed, to] : moves) {
                if (allowed == trigger) {
                    expected = to;
                }
            }
            // A new machine for each pair, so a move made by one trigger cannot affect the next.
            BankStateMachine sm;
            reach(sm, from);
            ASSERT_EQ(sm.States().state(), from);
            // This trigger carries the transfer item, so it is fired through Transfer, not
            // StateFire.
            if (trigger == T::state_transfer) {
                sm.Transfer(BankRoad::gift(0, 1));
            } else {
                sm.StateFire(trigger);
            }
            EXPECT_EQ(sm.States().state(), expected)
                << fsm::enumName(from) << " + " << fsm::enumName(trigger);
        }
    }
}

TEST(BankRoads, StatusAsksOnceAndTheReplyFillsTheSharedBank) {
    BankRoad t;
    t.start();
    // The command run by "state_status" sends the request, so "36" is noted first. Entering
    // waiting leaves no entry, although "state_waiting" is listened for; only state() shows it.
    EXPECT_EQ(t.events, (Strings{"36", "state_status"}));
    EXPECT_EQ(t.state(), S::waiting);
    ASSERT_EQ(t.server->sent.size(), 1u);
    const auto& sent = t.server->sent[0];
    EXPECT_EQ(sent.code, 36);
    EXPECT_EQ(sent.integer(0), 1) << "ServerTypeCode Proxy";
    EXPECT_EQ(sent.text(42), "BankModule");
    // Together with the two checks above, this rules out any further parameter in the request.
    EXPECT_EQ(sent.keys().size(), 2u);
    // Compares pointers: the module must share the bank, not hold a copy that would drift apart
    // from it.
    EXPECT_EQ(t.get<common::IBankModel>(*t.view), t.bank) << "the one bank of the run";

    t.machine()->StateFire(T::state_status);
    EXPECT_EQ(t.server->sent.size(), 1u) << "a status while waiting is ignored";

    t.events.clear();
    t.d().dispatch(status(), textReply(36, {{39, bankJson(4'321'000'000, 600)}}));
    // The bank is filled before show is announced, so listeners to "state_show" already find the
    // new balance.
    EXPECT_EQ(t.events, (Strings{"bank_update", "state_show", "36 reply"}));
    EXPECT_EQ(t.state(), S::show);
    EXPECT_EQ(t.held().Coin, 4'321'000'000);
    EXPECT_EQ(t.held().Gem, 600);

    t.machine()->StateFire(T::state_status);
    EXPECT_EQ(t.server->sent.size(), 2u) << "in show it asks again";
}

TEST(BankRoads, AFailedOrUnreadableStatusLeavesTheBankAndRestsInShow) {
    // The refused row carries a readable bank of 9 coins, which must be ignored because its return
    // code is not zero. The others succeed by code but hold no usable bank.
    const std::vector<std::pair<const char*, protocol::Response>> rows = {
        {"refused", textReply(36, {{39, bankJson(9, 9)}}, 2, "no")},
        {"not JSON", textReply(36, {{39, "{nope"}})},
        {"absent", textReply(36, {})},
        {"wrong types", textReply(36, {{39, R"({"Coin":"many"})"}})},
    };
    for (const auto& [name, response] : rows) {
        BankRoad t;
        // Gives the bank a balance that none of the replies contains, so an overwrite would show.
        // The event this raises is cleared from the log below.
        t.bank->UpdateCredit(77);
        t.start();
        t.events.clear();
        t.d().dispatch(status(), response);
        // The error state moves on to show by itself while it is being entered, so "state_show" is
        // noted first and the machine does not get stuck in error.
        EXPECT_EQ(t.events, (Strings{"state_show", "state_error", "36 reply"})) << name;
        EXPECT_EQ(t.state(), S::show) << name;
        EXPECT_EQ(t.held().Coin, 77) << name;
    }
}

TEST(BankRoads, StatusAtTheEdgesOfItsFieldsIsTakenAsItStands) {
    BankRoad t;
    t.start();
    // The largest 64-bit coin count, which would be rounded if it passed through a double, and the
    // largest 32-bit level.
    t.d().dispatch(status(), textReply(36, {{39, R"({"Coin":9223372036854775807,)"
                                                 R"("Gem":0,"Level":2147483647})"}}));
    EXPECT_EQ(t.state(), S::show);
    EXPECT_EQ(t.held().Coin, 9'223'372'036'854'775'807);
    EXPECT_EQ(t.held().Gem, 0);
    EXPECT_EQ(t.held().Level, 2'147'483'647);
    // Fields missing from the JSON stay absent; no default is made up for them.
    EXPECT_FALSE(t.held().Achievement.has_value());
    EXPECT_FALSE(t.held().UserName.has_value());
}

// No balance below zero is held: a status naming one is unreadable.
TEST(BankRoads, AStatusWithABalanceBelowZeroIsRefusedAndTheBankStays) {
    // One field in each row is negative while the coins are often fine. The whole status must be
    // dropped, so a valid Coin of 10 may not replace the 77 either.
    for (const char* bank : {R"({"Coin":-2147483647,"Gem":3})", R"({"Coin":10,"Gem":-5})",
                             R"({"Coin":10,"Level":-1})", R"({"Coin":10,"XP":-9})"}) {
        SCOPED_TRACE(bank);
        BankRoad t;
        t.bank->UpdateCredit(77);
        t.start();
        t.events.clear();
        t.d().dispatch(status(), textReply(36, {{39, bank}}));
        EXPECT_EQ(t.events, (Strings{"state_show", "state_error", "36 reply"}));
        EXPECT_EQ(t.held().Coin, 77);
        EXPECT_GE(t.held().Gem, 0);
    }
}

TEST(BankRoads, ATransferGoesOutOnceWithTheOverlayAndEndsInTheMessageBox) {
    BankRoad t;
    t.ready();
    t.machine()->Transfer(BankRoad::gift(0, 275));
    // The waiting overlay goes up before the give dialog is taken down, and both happen before the
    // request leaves.
    EXPECT_EQ(t.events, (Strings{"prefab_add=WaitingPrefab", "prefab_remove=BankGivePrefab", "37",
                                 "state_transfer"}));
    EXPECT_EQ(t.state(), S::waiting);
    ASSERT_EQ(t.server->sent.size(), 1u);
    EXPECT_EQ(t.server->sent[0].code, 37);
    EXPECT_EQ(t.server->sent[0].text(42), "BankModule");
    EXPECT_EQ(t.server->sent[0].integer(0), 1);
    // Compared as text, so the field order and the zero for the currency not given are part of
    // what is checked.
    EXPECT_EQ(t.server->sent[0].text(35),
              R"({"SenderUserKey":"me","RecipientUserKey":"u-2","Coin":0,"Gem":275})");

    t.machine()->Transfer(BankRoad::gift(0, 1));
    EXPECT_EQ(t.server->sent.size(), 1u) << "one at a time";

    t.events.clear();
    // The answer carries both banks. The giver's has 600 - 275 = 325 gems; taking the recipient's
    // by mistake would leave 285 gems and 1 coin.
    t.d().dispatch(transfer(),
                   textReply(37, {{35, transferJson(0, 275, bankJson(4'200'000'000, 325),
                                                    bankJson(1, 285, "u-2"))}}));
    // The message box opens before the overlay is removed, and the machine is back in show before
    // either, so a new give is possible from then on.
    EXPECT_EQ(t.events, (Strings{"bank_update", "state_show",
                                 "main_message=<message>Transfer success.</message>",
                                 "prefab_remove=WaitingPrefab", "37 reply"}));
    EXPECT_EQ(t.held().Gem, 325) << "the giver's own new bank";
    EXPECT_EQ(t.state(), S::show);
}

TEST(BankRoads, ARefusedTransferShowsTheServersTextEscaped) {
    BankRoad t;
    t.ready();
    t.machine()->Transfer(BankRoad::gift(0, 275));
    t.events.clear();
    // A refusal with the server's own text. It ends up inside message markup, so its tags have to
    // be escaped or they would change the box.
    t.d().dispatch(transfer(), textReply(37, {}, 3, "No <b>gifts</b> please."));
    EXPECT_EQ(t.events,
              (Strings{"state_show", "state_error",
                       "main_message=<message>No &lt;b&gt;gifts&lt;/b&gt; please.</message>",
                       "prefab_remove=WaitingPrefab", "37 reply"}));
    EXPECT_EQ(t.held().Gem, 600);

    // This second give also shows that a refusal leaves the machine ready for another.
    t.machine()->Transfer(BankRoad::gift(0, 275));
    t.events.clear();
    // Valid JSON but not an object. Since the server reported success, there is no refusal text to
    // show and the box uses a fixed one.
    t.d().dispatch(transfer(), textReply(37, {{35, "[]"}}));
    EXPECT_EQ(t.events, (Strings{"state_show", "state_error",
                                 "main_message=<message>The transfer's answer could not be "
                                 "read.</message>",
                                 "prefab_remove=WaitingPrefab", "37 reply"}));
    EXPECT_EQ(t.held().Gem, 600);
}

TEST(BankRoads, NoAnswerEndsTheWaitAndALateReplyOnlyUpdatesTheBank) {
    BankRoad t;
    t.ready();
    t.machine()->Transfer(BankRoad::gift(0, 275));
    t.events.clear();
    // Time runs out only when a frame is run after the clock has moved. Half a second before the
    // limit nothing may happen; the next second goes half a second past it.
    t.s.clock.advance(BankStateMachine::REPLY_TIMEOUT_SECONDS - 0.5);
    t.s.frame();
    EXPECT_EQ(t.state(), S::waiting) << "not yet";
    t.s.clock.advance(1.0);
    t.s.frame();
    EXPECT_EQ(t.state(), S::show);
    EXPECT_EQ(t.events, (Strings{"state_show", "state_error",
                                 "main_message=<message>No answer from server.</message>",
                                 "prefab_remove=WaitingPrefab"}));

    t.events.clear();
    // The server did carry out the transfer, so its late reply still corrects the balance. The
    // machine is no longer waiting, so there is no change of state and no second message box.
    t.d().dispatch(transfer(),
                   textReply(37, {{35, transferJson(0, 275, bankJson(4'200'000'000, 325),
                                                    bankJson(1, 285, "u-2"))}}));
    EXPECT_EQ(t.events, (Strings{"bank_update", "37 reply"}));
    EXPECT_EQ(t.held().Gem, 325);

    // Counts the first give and this one. The late reply must not have left the machine blocked.
    t.machine()->Transfer(BankRoad::gift(0, 5));
    EXPECT_EQ(t.server->sent.size(), 2u) << "the next give goes out";
}

TEST(BankRoads, AStatusWithoutAnswerFailsQuietly) {
    BankRoad t;
    t.start();
    t.events.clear();
    t.s.clock.advance(BankStateMachine::REPLY_TIMEOUT_SECONDS + 0.5);
    t.s.frame();
    EXPECT_EQ(t.state(), S::show);
    // Unlike a transfer that gets no answer, this one opens no message box: the player did not ask
    // for it.
    EXPECT_EQ(t.events, (Strings{"state_show", "state_error"}));
}

TEST(BankRoads, AnsweredRequestsLeaveNoTimerBehind) {
    BankRoad t;
    t.ready();
    // The status request was answered in ready(). A timer left running would fire within twice the
    // limit and put an error in the log.
    t.s.clock.advance(BankStateMachine::REPLY_TIMEOUT_SECONDS * 2);
    t.s.frame();
    EXPECT_TRUE(t.events.empty());
}

TEST(BankRoads, ATransferEventReachesOnlyItsRecipient) {
    struct Row {
        const char* name;
        std::string payload;
        bool applied;
    };
    // The sender's name contains a tag, to show that names from other users are escaped in the
    // notice.
    const std::string sender = R"({"UserName":"Mi<b>ra","UserKey":"u-2","Coin":1,"Gem":1})";
    // Only the first payload names "me" as the recipient, and its bank is 4,200,000,000 +
    // 1,500,000 coins. The second must not put another user's 99,000,000,000 into this bank, and
    // the last two have no recipient to compare.
    const std::vector<Row> rows = {
        {"for the player", transferJson(1'500'000, 0, sender, bankJson(4'201'500'000, 600)), true},
        {"for another user", transferJson(1'500'000, 0, sender, bankJson(99'000'000'000, 9, "u-3")),
         false},
        {"no recipient", R"({"TransferCoin":5,"SenderBank":)" + sender + "}", false},
        {"not JSON", "{", false},
    };
    for (const auto& row : rows) {
        BankRoad t;
        t.ready();
        t.d().dispatch(pushedTransfer(), textPushed(209, {{35, row.payload}, {42, "BankModule"}}));
        // A pushed transfer changes the balance without moving the machine, whether or not it is
        // applied.
        EXPECT_EQ(t.state(), S::show) << row.name;
        if (row.applied) {
            EXPECT_EQ(t.events, (Strings{"bank_update",
                                         "main_message=<message>Mi&lt;b&gt;ra Send 1.5M coins to "
                                         "you</message>"}))
                << row.name;
            EXPECT_EQ(t.held().Coin, 4'201'500'000) << row.name;
        } else {
            EXPECT_TRUE(t.events.empty()) << row.name;
            EXPECT_EQ(t.held().Coin, 4'200'000'000) << row.name;
        }
    }
}

TEST(BankGive, OpensTheDialogOnlyForAPlayerTarget) {
    using common::testing::user;
    struct Row {
        const char* name;
        std::optional<protocol::UserItem> me;  // the signed-in player, when not "me"
        std::any data;
        Strings heard;
    };
    // The target may arrive as a plain user or as a shared pointer to one. Operators can neither
    // receive nor give, and each case has its own notice; data that names no usable target is
    // dropped without a word.
    const std::vector<Row> rows = {
        {"a player", {}, user("u-2", "Mira"), {"prefab_add=BankGivePrefab"}},
        {"shared user",
         {},
         std::make_shared<protocol::UserItem>(user("u-2", "Mira")),
         {"prefab_add=BankGivePrefab"}},
        {"an operator target",
         {},
         user("u-9", "Op", "operator"),
         {"quick_message=Can not GIVE to Ops"}},
        {"an operator giver",
         user("me", "Me", "operator"),
         user("u-2", "Mira"),
         {"quick_message=Ops can not GIVE."}},
        {"not a user", {}, std::string("u-2"), {}},
        {"no key", {}, user("", "Nobody"), {}},
    };
    for (const auto& row : rows) {
        BankRoad t;
        if (row.me) {
            // The signed-in user has to be swapped before the event is sent, because the giver's
            // role is checked too.
            t.mainUser->UserItem(std::make_shared<protocol::UserItem>(*row.me));
        }
        t.ready();
        // Dispatched on the main context, not the module's own dispatcher, so the event also has
        // to find its way across to the bank module.
        t.s.main.Dispatcher().dispatch(BankEvent::BANK_GIVE.key(), row.data);
        EXPECT_EQ(t.events, row.heard) << row.name;
        const auto& target = t.get<IBankGiveModel>(*t.view)->Target();
        // The target is stored only when the dialog opens; after a refusal there must be none left
        // for the dialog to pick up.
        EXPECT_EQ(target.has_value(), row.heard == Strings{"prefab_add=BankGivePrefab"})
            << row.name;
    }
}

TEST(TransferNotice, NamesTheSenderAndWhatCame) {
    // A currency with a zero amount is left out, and coins come before gems. One gem is singular,
    // and 1,000 coins are shortened to 1k. With both at zero only the names remain.
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::string>> rows = {
        {0, 3, "player2 Send 3 gems to you"},
        {0, 1, "player2 Send 1 gem to you"},
        {1000, 0, "player2 Send 1k coins to you"},
        {1000, 2, "player2 Send 1k coins Send 2 gems to you"},
        {0, 0, "player2 to you"},
    };
    for (const auto& [coin, gem, text] : rows) {
        protocol::BankTransferItem item;
        item.TransferCoin = coin;
        item.TransferGem = gem;
        // SenderBank is optional and has to be made before its name can be set.
        item.SenderBank.emplace();
        item.SenderBank->UserName = std::string("player2");
        EXPECT_EQ(TransferEventHandler::Notice(item), text);
    }
}

}  // namespace
}  // namespace quorva::economy::testing
