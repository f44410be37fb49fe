/*
 * Checks what a dice room does when the player asks for an operation and when the server's reply
 * to it comes in. Each test fills the room's models first, because the handlers decide from them
 * whether a request may go out. A request is then dispatched by its operation code, and the test
 * looks at what reached the recording server and at the events collected in `heard`, written as
 * room, event name and data. Replies take the same dispatcher back in through `answer`, so both
 * directions run the room's real handlers.
 */
#include <gtest/gtest.h>

#include "games/dice/handlers/DiceBuyInHandler.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "games/dice/models/IDiceSettingModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "platform/net/Value.h"
#include "protocol/dice/DiceKeys.h"
#include "tests/games/dice/DiceRoomFixture.h"

namespace quorva::games::dice {
namespace {

using namespace testing;

// A dice room whose player holds an account with this credit and count of
// bets and moves, listening to the player's messages.
struct Table : DiceRoom {
    // The account is stored before a test asks for anything, since the credit and limit checks
    // read it. The defaults pass them: 5,000,000 is above the 2,000,000 a move needs, and a count
    // of 0 is below ten.
    explicit Table(std::int64_t credit = 5'000'000, std::int32_t limit = 0) {
        protocol::dice::DiceUserItem me;
        me.UserKey = "me";
        me.Credit = credit;
        me.LimitCount = limit;
        model<IDiceUserModel>()->DiceUserItem(me);
        for (const char* name : {"buyin_fail", "hide_buyin", "bank_seen"}) {
            note(room, name);
        }
        // Drops whatever was heard during set-up, so that a test can compare the whole list with
        // what its own steps caused.
        heard.clear();
    }
    void ask(std::int32_t code, std::any data = {}) { room.Dispatcher().dispatch(code, data); }
    std::size_t sent(std::uint8_t code) const {
        return static_cast<std::size_t>(server->count(code));
    }
};

// The count stored with the account is the number already made, so 9 still lets a tenth through
// and 10 refuses. A refused bet gives the quick message first, a refused move the error message
// first, and comparing whole lists pins down both orders.
TEST(DiceRequests, BetsAndMovesStopAtTenWithTheirMessagesInOrder) {
    struct Row {
        std::int32_t code;
        std::int32_t limit;
        std::vector<std::string> told;
    };
    const Row rows[] = {
        {100, 9, {}},
        {100,
         10,
         {"D1:quick_message=Bet/Move Max(10 times)", "D1:error_message=Number of bet Limited"}},
        {101, 9, {}},
        {101,
         10,
         {"D1:error_message=Number of Move Limited",
          "D1:quick_message=Bet/Move Limited(10 times)"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.code) + " at " + std::to_string(row.limit));
        Table t(5'000'000, row.limit);
        t.ask(row.code);
        // A row that expects no messages expects exactly one request. A refusal must send none, so
        // a handler that warned the player but still sent would fail here.
        EXPECT_EQ(t.sent(static_cast<std::uint8_t>(row.code)), row.told.empty() ? 1u : 0u);
        EXPECT_EQ(t.heard, row.told);
    }
}

// The boxes and the percentage come from the user model at the moment of asking, not from the
// dispatched data, which is empty. They travel as one encoded item under the key that DiceKeys
// names.
TEST(DiceRequests, BetAndMoveCarryTheChosenBoxesAndPercentages) {
    Table t;
    auto user = t.model<IDiceUserModel>();
    user->BetOn(3);
    user->BetPercent(25);
    t.ask(100);
    const auto* bet = t.server->last(100);
    ASSERT_NE(bet, nullptr);
    EXPECT_EQ(bet->text(64), "D1");
    const auto sentBet = protocol::dice::read(bet->parameters(), protocol::dice::DiceKeys::Bet);
    ASSERT_TRUE(sentBet);
    EXPECT_EQ(sentBet->BetOn, 3);
    EXPECT_EQ(sentBet->Percent, 25);

    user->MoveFrom(2);
    user->MoveTo(5);
    t.ask(101);
    const auto* move = t.server->last(101);
    ASSERT_NE(move, nullptr);
    const auto sentMove = protocol::dice::read(move->parameters(), protocol::dice::DiceKeys::Move);
    ASSERT_TRUE(sentMove);
    EXPECT_EQ(sentMove->MoveFrom, 2);
    EXPECT_EQ(sentMove->MoveTo, 5);
    // The bet's 25 percent was set on the same model, yet the move goes out with 100, so the two
    // percentages are held apart.
    EXPECT_EQ(sentMove->Percent, 100);
}

TEST(DiceRequests, AMoveNeedsTwoMillion) {
    // The limit is inclusive: exactly 2,000,000 sends, and one less sends nothing and brings up
    // the quick message.
    for (const auto& [credit, sent] : {std::pair{2'000'000, 1u}, std::pair{1'999'999, 0u}}) {
        Table t(credit);
        t.ask(101);
        EXPECT_EQ(t.sent(101), sent);
        EXPECT_EQ(t.heardEntry("D1:quick_message=Require 2,000,000 to move !!!"), sent == 0);
    }
}

TEST(DiceRequests, DealNeedsTheTablesRequirementAndSomeCredit) {
    struct Row {
        std::int64_t credit;
        std::int64_t required;
        bool setting;
        std::size_t sent;
    };
    // Credit equal to the requirement is enough, and 99 of 100 is not. In the third row 0 meets a
    // requirement of 0 but is still refused, because a dealer must have some credit. The last row
    // stores no setting, and even 500 then sends nothing.
    for (const Row row : {Row{100, 100, true, 1}, Row{99, 100, true, 0}, Row{0, 0, true, 0},
                          Row{500, 0, false, 0}}) {
        Table t(row.credit);
        if (row.setting) {
            auto setting = std::make_shared<protocol::dice::DiceSettingItem>();
            setting->CreditRequiredToDeal = row.required;
            t.model<IDiceSettingModel>()->DiceSettingItem(setting);
        }
        t.ask(102);
        EXPECT_EQ(t.sent(102), row.sent);
        // Unlike bets and moves, a refused deal is silent.
        EXPECT_TRUE(t.heard.empty());
    }
}

TEST(DiceRequests, RepliesTellThePlayerAndNeverSendAgain) {
    Table t;
    auto setting = std::make_shared<protocol::dice::DiceSettingItem>();
    setting->CurrentGameId = 12;
    t.model<IDiceSettingModel>()->DiceSettingItem(setting);
    // A non-zero return code puts the server's text into an error message with its angle brackets
    // escaped, so the text can't act as markup on screen. Code 0 for a bet adds no message.
    t.answer(100, Texts{}, 3, "No <b>bet</b>");
    t.answer(101, Texts{}, 3, "No move");
    t.answer(100, Texts{}, 0);
    t.answer(102, Texts{}, 0, "ignored");
    t.answer(102, Texts{}, 1, "Seat <i>taken</i>");
    EXPECT_TRUE(t.server->sent.empty());
    const std::vector<std::string> told = {"D1:error_message=No &lt;b&gt;bet&lt;/b&gt;",
                                           "D1:error_message=No move"};
    EXPECT_EQ(t.heard, told);
    const auto& mine = t.model<IDiceMessageModel>()->MyList();
    // Of the two deal replies only the refusal leaves a row, and it goes to the player's own list
    // rather than the one for the whole table.
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_NE(mine[0].Message.find("Seat &lt;i&gt;taken&lt;/i&gt;"), std::string::npos);
    EXPECT_TRUE(t.model<IDiceMessageModel>()->AllList().empty());
}

TEST(DiceRequests, BuyInSetsTheCreditBeforeTheBankAndHidesTheDialog) {
    Table t(0);
    t.ask(71, std::int64_t{300});
    const auto* sent = t.server->last(71);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->integer(68), 300);

    std::int64_t creditAtBank = -1;
    auto user = t.model<IDiceUserModel>();
    // The listener samples the state at the moment the dialog is told to hide. A result of -1
    // means the event did not come, -2 that the bank had not been updated exactly once, and 300
    // that both the bank and the credit were already in place.
    t.room.Dispatcher().addListener("hide_buyin", [&](const ioc::Event&) {
        creditAtBank = t.bank->updates == 1 ? user->DiceUserItem()->Credit : -2;
    });
    // Parameter 72 carries the new credit and 71 the bank as JSON. Here 71 is a parameter key that
    // happens to equal the operation code.
    net::ParameterTable ok;
    ok.set(72, net::Value(std::int64_t{300}));
    ok.set(71, net::Value(std::string(R"({"Coin": 10})")));
    t.answer(71, ok);
    EXPECT_EQ(user->DiceUserItem()->Credit, 300);
    EXPECT_EQ(creditAtBank, 300);
    EXPECT_TRUE(t.heardEntry("D1:hide_buyin"));

    t.heard.clear();
    // A refusal shows the message before it releases the dialog, and leaves the credit from the
    // earlier reply alone.
    t.answer(71, Texts{}, 4, "Not enough");
    const std::vector<std::string> told = {"D1:main_message", "D1:buyin_fail"};
    EXPECT_EQ(t.heard, told);
    EXPECT_EQ(user->DiceUserItem()->Credit, 300);

    // Accepted but unreadable: the bank and credit stay, the player is told
    // and the dialog's cover goes.
    for (const char* bank : {"", R"({"Coin": "many"})"}) {
        SCOPED_TRACE(bank);
        t.heard.clear();
        net::ParameterTable odd;
        odd.set(72, net::Value(std::int64_t{900}));
        // One row leaves the bank parameter out altogether, and the other sends valid JSON whose
        // Coin is not a number. In both, the 900 must not be stored, so credit stays at 300 and
        // Coin at 10: the reply is applied whole or not at all.
        if (*bank != '\0') {
            odd.set(71, net::Value(std::string(bank)));
        }
        t.answer(71, odd);
        EXPECT_EQ(user->DiceUserItem()->Credit, 300);
        EXPECT_EQ(t.bank->BankItem()->Coin, 10);
        const std::vector<std::string> unread = {
            "D1:quick_message=" + std::string(DiceBuyInHandler::UNREADABLE), "D1:buyin_fail"};
        EXPECT_EQ(t.heard, unread);
    }
}

TEST(DiceRequests, RequestDataOfTheWrongTypeSendsNothing) {
    struct Row {
        const char* name;
        std::int32_t code;
        std::any data;
    };
    const Row rows[] = {
        {"buy-in as text", 71, std::string("300")},
        {"buy-in of zero", 71, std::int64_t{0}},
        {"buy-in below zero", 71, std::int32_t{-5}},
        {"buy-in of nothing", 71, std::any()},
        {"tournament set-up as a number", 108, std::int32_t{1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Table t;
        // The log capture has to exist before the request, or the error line would be written with
        // nothing to catch it.
        common::testing::Logged logged;
        t.ask(row.code, row.data);
        EXPECT_TRUE(t.server->sent.empty());
        EXPECT_TRUE(logged.has(log::Level::Error, "needs"));
    }
}

TEST(DiceRequests, TournamentHostRequestsCarryOnlyTheRoom) {
    // A new table for each code keeps an earlier request from satisfying a later check. Two
    // parameters in all, one of them the room's id under 64, show that nothing specific to the
    // operation is added.
    for (std::int32_t code : {109, 110, 111, 112, 113, 114, 115}) {
        Table t;
        t.ask(code);
        const auto* sent = t.server->last(static_cast<std::uint8_t>(code));
        ASSERT_NE(sent, nullptr) << code;
        EXPECT_EQ(sent->parameters().size(), 2u);
        EXPECT_EQ(sent->text(64), "D1");
    }
}

}  // namespace
}  // namespace quorva::games::dice
