/*
 * Tests both directions of the Tien Len room's requests. On the way out, a test dispatches an
 * operation code with its data on the room's dispatcher and reads what reached the server's sent
 * list. On the way back, TienLenRoom::answer feeds a reply in, and the test reads the noted names
 * in order, the message texts or the bank. Each test, and each table row that needs a clean list,
 * builds its own room, so counts start from zero.
 */
#include <gtest/gtest.h>

#include <any>

#include "platform/net/Value.h"
#include "protocol/tienlen/UseGiftAction.h"
#include "tests/games/tienlen/room/TienLenRoomFixture.h"

namespace quorva::games::tienlen {
namespace {

using namespace testing;
using net::ParameterTable;
using net::Value;

// Builds the parameters a request is expected to carry: the room type under 0 and the room ID
// under 64, then the extras of that request. With no extras the table is the whole body of
// requests such as 101, 104 and 107.
ParameterTable room(std::int32_t kind, std::vector<ParameterTable::value_type> more = {}) {
    ParameterTable table{{0, Value(kind)}, {64, Value("T1")}};
    for (auto& [key, value] : more) {
        table.set(key, std::move(value));
    }
    return table;
}

TEST(TienLenRequests, EachRequestCarriesExactlyItsParameters) {
    protocol::tienlen::TienLenBetInfo play{1, std::vector<std::int32_t>{30, 31}};
    protocol::tienlen::TienLenBetInfo pass{0, std::nullopt};
    protocol::tienlen::SitDownInfo sit{std::string("me"), std::string("Me"), 2, true, 5000};
    protocol::tienlen::UseGiftAction gift;
    gift.Gift = protocol::tienlen::TienLenGiftItem{};
    gift.Gift->GiftID = "rose";
    gift.receivers = std::vector<std::string>{"p1"};
    struct Row {
        const char* what;
        std::int32_t code;
        std::any data;
        ParameterTable sent;
    };
    // The payload key often differs from the operation code: buy-in 71 puts the amount under 68,
    // sit down 105 uses 107 and gift 109 uses 116, while a play has 100 for both. The JSON
    // payloads are given as finished text, so field order and written nulls are part of what is
    // expected.
    const Row rows[] = {
        {"buy-in", 71, std::int64_t{2500}, room(5, {{68, Value(std::int64_t{2500})}})},
        {"a play", 100, play, room(5, {{100, Value(R"({"BetType":1,"Cards":[30,31]})")}})},
        {"a pass", 100, pass, room(5, {{100, Value(R"({"BetType":0,"Cards":null})")}})},
        {"status", 101, {}, room(5)},
        {"start", 104, {}, room(5)},
        {"sit down", 105, sit,
         room(5, {{107, Value(R"({"sitDownInfo":{"UserKey":"me","UserName":"Me","index":2,)"
                              R"("isSitDown":true,"BuyInCredit":5000}})")}})},
        {"hold credit", 107, {}, room(5)},
        {"gift", 109, gift,
         room(5, {{116, Value(R"({"Gift":{"GiftType":0,"GiftID":"rose","Price":0,)"
                              R"("VipOnly":false},"senderUserKey":null,"receivers":["p1"],)"
                              R"("additionalData":null})")}})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TienLenRoom t;
        t.room.Dispatcher().dispatch(row.code, row.data);
        ASSERT_EQ(t.server->sent.size(), 1u);
        EXPECT_EQ(t.server->sent[0].code, row.code);
        EXPECT_EQ(t.server->sent[0].parameters(), row.sent);
    }
}

TEST(TienLenRequests, RoomTypeKeysFollowTheRoomAndWrongDataSendsNothing) {
    TienLenRoom t;
    // The fixture bound a room of type 5. After this rebind both requests must show 15, so a
    // handler that kept the earlier type would fail here.
    common::rebindRoomItem(t.room.Context()->injector(), roomItem("T1", 15));
    t.room.Dispatcher().dispatch(71, std::int64_t{10});
    t.room.Dispatcher().dispatch(107);
    ASSERT_EQ(t.server->sent.size(), 2u);
    EXPECT_EQ(t.server->sent[0].integer(0), 15);
    EXPECT_EQ(t.server->sent[1].integer(0), 15);
    // Three mismatches: text where a play is expected, no data for a sit down and a number for a
    // gift. The count stays at the two requests sent above, and no noted name is heard either.
    t.room.Dispatcher().dispatch(100, std::string("30,31"));
    t.room.Dispatcher().dispatch(105);
    t.room.Dispatcher().dispatch(109, std::int64_t{1});
    EXPECT_EQ(t.server->sent.size(), 2u);
    EXPECT_TRUE(t.order.empty());
}

TEST(TienLenRequests, RefusalsTellThePlayerAndUndoWhatTheScreenStarted) {
    struct Row {
        std::int32_t code;
        std::vector<std::string> told;
    };
    // The quick message arrives as escaped text and so shows up after the equals sign. The main
    // message carries a MessageItem instead of text, so its entry is the bare name and its wording
    // is checked apart, unescaped.
    const Row rows[] = {
        {100, {"quick_message=No &lt;b&gt;", "tienlen_can_not_move", "tienlen_can_not_move_error"}},
        {105, {"prefab_remove=WaitingPrefab", "main_message"}},
        {71, {"main_message", "buyin_fail"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        TienLenRoom t;
        // The fixture does not note these two names. They are added to the same order list so that
        // their place among the other names can be compared.
        for (const char* name : {"quick_message", "main_message"}) {
            t.room.Dispatcher().addListener(name, [&t, name](const ioc::Event& e) {
                const auto text = e.text();
                t.order.push_back(std::string(name) + (text ? "=" + std::string(*text) : ""));
            });
        }
        std::string shown;
        t.room.Dispatcher().addListener("main_message", [&](const ioc::Event& e) {
            shown = e.dataAs<common::MessageItem>()->Message;
        });
        t.answer(row.code, Texts{}, 4, "No <b>");
        EXPECT_EQ(t.order, row.told);
        if (row.code != 100) {
            EXPECT_EQ(shown, "No <b>");
        }
        t.order.clear();
        t.answer(row.code, Texts{}, 0);
        // An accepted play or sit down must stay silent. Code 71 is left out because this empty
        // reply has no bank record under key 71; the next test covers a record that cannot be
        // read.
        if (row.code != 71) {
            EXPECT_TRUE(t.order.empty());
        }
    }
}

TEST(TienLenRequests, ABoughtInBankReachesTheBankAndRepliesThatAreNotReadSendNothing) {
    TienLenRoom t;
    net::ParameterTable bought{{64, Value("T1")},
                               {68, Value(std::int64_t{2500})},
                               {72, Value(std::int64_t{2500})},
                               {71, Value(R"({"UserKey": "me", "Coin": 97500})")}};
    t.answer(71, bought);
    ASSERT_TRUE(t.bank->BankItem());
    EXPECT_EQ(t.bank->BankItem()->Coin, 97500);
    // The return code is 0 here, yet a bank record that does not parse counts as a failed buy-in.
    // The coins from the reply before it must survive.
    t.answer(71, {{71, Value("{broken")}});
    EXPECT_EQ(t.bank->BankItem()->Coin, 97500);
    EXPECT_EQ(t.order.back(), "buyin_fail");
    // Each code gets one accepted and one refused reply. The final check also covers the two
    // buy-in replies above, since the sent list was never cleared.
    for (const std::int32_t code : {104, 107, 109}) {
        t.answer(code, Texts{}, 0);
        t.answer(code, Texts{}, 2, "refused");
    }
    EXPECT_TRUE(t.server->sent.empty());
}

}  // namespace
}  // namespace quorva::games::tienlen
