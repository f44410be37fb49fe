/*
 * Checks both directions of the room's requests: what goes to the server for a given piece of
 * data, and what the models and the screen get from the reply. ask hands data to the request
 * handler, and the fixture's server keeps the message in sent instead of passing it on; answer
 * plays the reply, whose return code decides between refusal and success. Accepted replies that
 * carry a bank item also update the bank, which counts its updates, while refusals leave it alone.
 */
#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/net/Value.h"
#include "protocol/texas/TexasSkillItems.h"
#include "protocol/texas/TexasTableItems.h"
#include "tests/games/texas/TexasRoomFixture.h"

namespace quorva::games::texas {
namespace {

using namespace testing;
namespace tx = protocol::texas;

// The room's RoomType is 5 here, so the rows tell key 0 taken from the room
// from the server kind 8 itself.
TEST(TexasRequests, EachRequestCarriesItsExactParameterTable) {
    // The nested items are optional and start out absent, so each has to be created before its
    // fields are set.
    tx::TexasSitDown sit;
    sit.sisDownInfo = tx::SitDownInfo{};
    sit.sisDownInfo->IsSitDown = true;
    sit.sisDownInfo->Index = 3;
    tx::TexasBetRequest bet;
    bet.BetType = tx::kBetAmount;
    bet.amount = 400;
    tx::UseGiftAction gift;
    gift.Gift = tx::TexasGiftItem{};
    gift.Gift->GiftID = "rose";
    tx::FaceDownCardInfo peek;
    peek.playerKey = "u-2";
    tx::ShieldItem shield;
    shield.SelectedCard = 122;
    struct Row {
        std::int32_t code;
        std::any data;
        std::int64_t kind;
        int payloadKey;  // -1: none
        std::string payload;
    };
    const Row rows[] = {
        {101, {}, 5, -1, ""},
        {100, bet, 5, 100, json::write(bet)},
        {104, {}, 5, 109, json::write(tx::TexasStartGame{})},
        {71, std::int64_t{25000}, 5, 68, ""},
        {105, sit, 8, 108, json::write(sit)},
        {109, gift, 8, 119, json::write(gift)},
        {110, peek, 8, 120, json::write(peek)},
        {111, shield, 8, 121, json::write(shield)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        TexasRoom t;
        // The room item is replaced before the request goes out, because the handler reads the
        // room type from it.
        common::rebindRoomItem(t.room.Context()->injector(), roomItem("T1", 5));
        t.ask(row.code, row.data);
        ASSERT_EQ(t.server->sent.size(), 1u);
        const auto& p = t.server->sent[0].parameters();
        // Two parameters are in each request, the kind under 0 and the table under 64; a payload
        // makes three. Checking the size also catches extra keys.
        EXPECT_EQ(p.size(), row.payloadKey < 0 ? 2u : 3u);
        EXPECT_EQ(p.find(0)->asInt64(), row.kind);
        EXPECT_EQ(t.server->sent[0].text(64), "T1");
        // The buy-in travels as a number under its key, not as JSON text, so it is read
        // differently from the other payloads.
        if (row.code == 71) {
            EXPECT_EQ(p.find(68)->asInt64(), 25000);
        } else if (row.payloadKey >= 0) {
            EXPECT_EQ(t.server->sent[0].text(static_cast<std::uint8_t>(row.payloadKey)),
                      row.payload);
            // Sent and expected text come from the same writer, so they would match even if both
            // were "null". This check rules that out.
            EXPECT_NE(row.payload, "null");
        }
    }
}

// Data of another type sends nothing (not the text "null") and logs once.
TEST(TexasRequests, DataThatIsNotTheMessageSendsNothing) {
    // The string converts to none of the expected types. Code 71 belongs here too, although it
    // expects a plain number rather than a message.
    for (const std::int32_t code : {100, 105, 109, 110, 111, 71}) {
        SCOPED_TRACE(code);
        TexasRoom t;
        Logged logged;
        t.ask(code, std::string("seat 3"));
        EXPECT_TRUE(t.server->sent.empty());
        EXPECT_TRUE(logged.has(log::Level::Error, "nothing sent"));
    }
}

TEST(TexasReplies, RefusalsTellThePlayerWhereEachScreenExpectsIt) {
    struct Row {
        std::int32_t code;
        std::vector<std::string> heard;
    };
    // The server's text is escaped before it is shown, so <b> appears as written and doesn't act
    // as markup.
    const std::string told = "No &lt;b&gt;seat&lt;/b&gt;";
    const Row rows[] = {
        {100, {"T1:quick_message=" + told, "T1:Response_Bet_Error"}},
        {105, {"T1:main_message", "T1:Response_SitDown"}},
        {71, {"T1:main_message", "T1:buyin_fail"}},
        {109, {"T1:gifterror=" + told}},
        {110, {"T1:quick_message=" + told, "T1:prefab_remove=TexasEyePrefab"}},
        {111, {"T1:shield_error=" + told}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        TexasRoom t;
        t.listen({"Response_Bet_Error", "Response_SitDown", "buyin_fail", "gifterror",
                  "prefab_remove", "shield_error"});
        std::string boxed;
        // The message box event carries an item instead of a string, so heard lists only its name
        // and the text has to be fetched by a separate listener.
        t.room.Dispatcher().addListener("main_message", [&](const ioc::Event& e) {
            boxed = e.dataAs<common::MessageItem>()->Message;
        });
        t.answer(row.code, Texts{}, 3, "No <b>seat</b>");
        EXPECT_EQ(t.heard, row.heard);
        if (!boxed.empty()) {
            EXPECT_EQ(boxed, told);
        }
        EXPECT_EQ(t.bank->updates, 0);
    }
}

TEST(TexasReplies, AcceptedRepliesUpdateTheBankAndTheExtras) {
    net::ParameterTable bank;
    // Replies of several kinds carry the new balance under this same key, so one table serves as
    // the base for all of them.
    bank.set(71, net::Value(std::string(R"({"Coin": 1200})")));
    {
        TexasRoom t;
        t.listen({"Response_SitDown", "Response_Bet_Error"});
        t.answer(105, Texts{});
        // An accepted bet raises neither of the two events, so only the sit-down reply appears in
        // the list.
        t.answer(100, Texts{});
        EXPECT_EQ(t.heard, std::vector<std::string>{"T1:Response_SitDown"});
        t.answer(71, bank);
        t.answer(109, bank);
        EXPECT_EQ(t.bank->updates, 2);
        EXPECT_EQ(t.bank->BankItem()->Coin, 1200);
    }
    {
        // A peek at a player who has left: no list change, "UPDATE" and the bank still.
        TexasRoom t;
        t.ready();
        t.listen({"UPDATE"});
        auto peek = bank;
        peek.set(120, net::Value(std::string(R"({"playerKey": "gone", "cardId": 32})")));
        t.answer(110, peek);
        // The list already holds "u-2" from the ready table, so an unchanged list means one entry,
        // not none.
        EXPECT_EQ(t.extras()->ListAlreadyPeekCard(), std::vector<std::string>{"u-2"});
        peek.set(120, net::Value(std::string(R"({"playerKey": "u-2", "cardId": 32})")));
        t.answer(110, peek);
        // Peeking at the same player again adds the key a second time; the list is not kept free
        // of duplicates.
        EXPECT_EQ(t.extras()->ListAlreadyPeekCard(), (std::vector<std::string>{"u-2", "u-2"}));
        EXPECT_EQ(t.heard, (std::vector<std::string>{"T1:UPDATE", "T1:UPDATE"}));
        EXPECT_EQ(t.bank->updates, 2);
    }
    {
        TexasRoom t;
        t.listen({"shield_success"});
        auto shield = bank;
        shield.set(121, net::Value(std::string(R"({"SelectedCard": 122})")));
        t.answer(111, shield);
        EXPECT_EQ(t.heard, std::vector<std::string>{"T1:shield_success"});
        EXPECT_TRUE(t.extras()->IsActiveShield());
        // The reply switches the shield on but its SelectedCard is not stored here, so the card
        // stays at -1.
        EXPECT_EQ(t.extras()->OwnShieldCard(), -1);
        EXPECT_EQ(t.bank->updates, 1);
    }
}

}  // namespace
}  // namespace quorva::games::texas
