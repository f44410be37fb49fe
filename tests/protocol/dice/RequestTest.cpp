/*
 * Checks both directions of the dice parameter tables. The first tests build requests with
 * diceRequest and put, then compare the codes and the whole table the server would get. The next
 * one makes sure numbers beyond a byte are refused and logged. The last ones read typed keys back
 * from tables and events, and check the reason given when a value is absent, null, malformed or
 * too wide.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/dice/DiceKeys.h"
#include "protocol/dice/DiceRequests.h"
#include "protocol/shared/Event.h"

namespace quorva::protocol::dice {
namespace {

// Collects log lines for as long as it lives. The sink holds a pointer to this object, so it must
// stay where it was built, and the destructor clears the sink before that pointer goes stale. Only
// one should be alive at a time, since each replaces the sink.
struct LogLines {
    std::vector<std::string> lines;
    LogLines() {
        log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { log::setSink({}); }
};

// Returns a copy, so the table can still be used after a temporary request, such as the result of
// build(), is gone.
net::ParameterTable table(const Request& request) {
    return *request.Parameters();
}

TEST(DiceRequests, BetAndMoveGoOutAsTheServerExpects) {
    auto bet = diceRequest(DiceOperationCode::Bet, "room-7");
    // newBetItem returns an optional. It is dereferenced directly because 8 and 10 both fit a
    // byte.
    put(bet, DiceKeys::Bet, *newBetItem(8, 10));
    const Request betRequest = bet.build();
    EXPECT_EQ(betRequest.Code(), 100);
    EXPECT_FALSE(betRequest.SubCode());
    // The whole table is compared, so an extra parameter fails the test as surely as a missing
    // one. The bet travels as JSON text under key 103, with the members that newBetItem was not
    // given left at their defaults.
    EXPECT_EQ(table(betRequest),
              (net::ParameterTable{
                  {0, net::Value(std::int32_t{4})},
                  {64, net::Value("room-7")},
                  {103, net::Value(R"({"UserName":null,"UserKey":null,"userCredit":0,"BetOn":8,)"
                                   R"("Percent":10,"Amount":0})")},
              }));

    auto move = diceRequest(DiceOperationCode::Move, "room-7");
    put(move, DiceKeys::Move, *newMoveItem(7, 8, 100));
    EXPECT_EQ(table(move.build()),
              (net::ParameterTable{
                  {0, net::Value(std::int32_t{4})},
                  {64, net::Value("room-7")},
                  {104, net::Value(R"({"UserName":null,"UserKey":null,"UserCredit":0,)"
                                   R"("Percent":100,"Amount":0,"MoveFrom":7,"MoveTo":8})")},
              }));

    // The buy-in takes its code, 71, from the room operations but is built the same way. Its
    // amount goes out as a plain 64-bit integer, not as JSON text, and 5,000,000,000 would not fit
    // 32 bits.
    auto buyIn = diceRequest(RoomOperationCode::RoomBuyIn, "room-7");
    put(buyIn, DiceKeys::BuyInAmount, std::int64_t{5'000'000'000});
    const Request buyInRequest = buyIn.build();
    EXPECT_EQ(buyInRequest.Code(), 71);
    EXPECT_EQ(table(buyInRequest), (net::ParameterTable{
                                       {0, net::Value(std::int32_t{4})},
                                       {64, net::Value("room-7")},
                                       {68, net::Value(std::int64_t{5'000'000'000})},
                                   }));

    // A tournament set-up that is missing goes out as null.
    auto tour = diceRequest(DiceOperationCode::TourInitialize, "room-7");
    put(tour, DiceKeys::TourItem, std::optional<DiceTourItem>());
    // The key must be present with the text "null". Leaving the parameter out would fail here.
    EXPECT_EQ(*table(tour.build()).text(124), "null");
}

TEST(DiceRequests, ABoxOrPercentBeyondAByteIsRefusedNotWrapped) {
    struct Case {
        std::int32_t a, b, c;
        bool sent;
    };
    // 0 and 255 are the limits that still pass. Wrapped to a byte, 256 would become 0, 266 would
    // become 10 and -1 would become 255, all of which look like valid values. The last row is the
    // smallest 32-bit integer, written as a subtraction because its positive counterpart does not
    // fit an int.
    const Case cases[] = {
        {0, 0, 0, true},     {255, 255, 255, true}, {256, 8, 10, false},
        {8, 266, 10, false}, {8, 8, -1, false},     {-2147483647 - 1, 8, 10, false},
    };
    for (const Case& c : cases) {
        // A new collector for each case keeps lines from an earlier refusal out of this one.
        LogLines log;
        const auto move = newMoveItem(c.a, c.b, c.c);
        const auto bet = newBetItem(c.a, c.c);
        EXPECT_EQ(move.has_value(), c.sent) << c.a << " " << c.b << " " << c.c;
        if (move) {
            EXPECT_EQ(move->MoveFrom, c.a);
            EXPECT_EQ(move->MoveTo, c.b);
            EXPECT_EQ(move->Percent, c.c);
            EXPECT_TRUE(log.lines.empty());
        } else {
            ASSERT_FALSE(log.lines.empty());
            // The move is made before the bet, so when it is refused the first line logged is its
            // own.
            EXPECT_NE(log.lines.front().find("does not fit a byte"), std::string::npos);
        }
        // The bet never sees c.b. In the row {8, 266, 10} the move is refused although the bet
        // fits, so the shared verdict is compared only where c.b is 8 and cannot be the cause.
        if (c.b == 8) {
            EXPECT_EQ(bet.has_value(), c.sent);
        }
    }
}

TEST(DiceKeys, IntegerKeysAreConvertedWithinTheirWidth) {
    // The same read accepts a 64-bit integer, a 32-bit integer or decimal text, whichever form the
    // value arrived in.
    const net::ParameterTable p{
        {72, net::Value(std::int64_t{9'000'000'000})},
        {125, net::Value(std::int32_t{17})},
        {68, net::Value("2500")},
    };
    EXPECT_EQ(read(p, DiceKeys::Credit), 9'000'000'000);
    EXPECT_EQ(read(p, DiceKeys::TourState), 17);
    EXPECT_EQ(read(p, DiceKeys::BuyInAmount), 2500);

    struct Bad {
        net::Value value;
        std::string_view reason;
    };
    // 1 << 40 is 1,099,511,627,776, too wide for this key. 2.0 is refused although it is a whole
    // number, because a double is not taken as an integer. An empty Value under an existing key is
    // reported as absent.
    const Bad bad[] = {
        {net::Value(std::int64_t{1} << 40), "out of range"},
        {net::Value("17.5"), "not an integer"},
        {net::Value("x"), "not an integer"},
        {net::Value(2.0), "not an integer"},
        {net::Value(), "absent"},
    };
    for (const Bad& b : bad) {
        std::string error;
        const net::ParameterTable q{{125, b.value}};
        EXPECT_FALSE(read(q, DiceKeys::TourState, &error));
        EXPECT_NE(error.find(b.reason), std::string::npos) << error;
    }
    // A state code that names no member is kept as a number.
    EXPECT_EQ(read(net::ParameterTable{{125, net::Value("99")}}, DiceKeys::TourState), 99);
}

TEST(DiceKeys, ObjectKeysReadTheirTypeOrSayWhyNot) {
    // Key 113 is present but holds the text "null", and key 128 is left out, so the two kinds of
    // missing object can be told apart below.
    auto parameters = std::make_shared<net::ParameterTable>(net::ParameterTable{
        {112, net::Value(R"({"DealerTypeCode":1,"Credit":5})")},
        {113, net::Value("null")},
        {123, net::Value(R"([{"TotalWin":500},{"TotalWin":-200}])")},
        {64, net::Value("room-7")},
    });
    const Event event(static_cast<std::uint8_t>(DiceEventCode::State_Calculate), std::nullopt,
                      parameters);
    const auto house = read(event, DiceKeys::ServerDealer);
    ASSERT_TRUE(house);
    EXPECT_EQ(house->DealerTypeCode, DiceDealerTypeCode::Server);
    EXPECT_EQ(house->Credit, 5);
    const auto wins = read(event, DiceKeys::Wins);
    ASSERT_TRUE(wins);
    EXPECT_EQ(wins->size(), 2u);
    EXPECT_EQ(read(event, DiceKeys::RoomId), "room-7");

    std::string error;
    // A dealer sent as null gives no object and a reason that mentions null. A key that is not in
    // the table is called absent, with its number.
    EXPECT_FALSE(read(event, DiceKeys::PlayerDealer, &error));
    EXPECT_NE(error.find("null"), std::string::npos) << error;
    EXPECT_FALSE(read(event, DiceKeys::Setting, &error));
    EXPECT_EQ(error, "parameter 128 is absent");
}

}  // namespace
}  // namespace quorva::protocol::dice
