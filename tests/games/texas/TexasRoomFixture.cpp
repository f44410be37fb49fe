/*
 * Delivers made-up server messages through the room's own dispatcher, so handlers run just as they
 * would for real traffic. answer builds replies with a return code and debug text, push builds
 * events without them, and both accept typed values or plain texts.
 */
#include "tests/games/texas/TexasRoomFixture.h"

#include <utility>

#include "platform/net/Value.h"

namespace quorva::games::texas::testing {

// Both keys are needed: a status without the jackpot is dropped as malformed.
Texts status(const std::string& table) {
    return {{107, table}, {122, R"({"Prize": 7000, "LastWinName": "Ann"})"}};
}

Texts params(std::uint8_t key, std::string json) {
    return {{key, std::move(json)}};
}

void TexasRoom::answer(std::int32_t code, net::ParameterTable table, std::int16_t rc,
                       std::string debug) {
    // The code selects the listener in full but is cut to a byte inside the message, so it must
    // stay within 0 to 255.
    room.Dispatcher().dispatch(
        code, reply(static_cast<std::uint8_t>(code), std::move(table), rc, std::move(debug)));
}

void TexasRoom::answer(std::int32_t code, const Texts& texts, std::int16_t rc, std::string debug) {
    room.Dispatcher().dispatch(code, common::testing::textReply(static_cast<std::uint8_t>(code),
                                                                texts, rc, std::move(debug)));
}

void TexasRoom::push(std::int32_t code, net::ParameterTable table) {
    room.Dispatcher().dispatch(
        code, common::testing::pushed(static_cast<std::uint8_t>(code), std::move(table)));
}

void TexasRoom::push(std::int32_t code, const Texts& texts) {
    room.Dispatcher().dispatch(code,
                               common::testing::textPushed(static_cast<std::uint8_t>(code), texts));
}

void TexasRoom::push(std::int32_t code, std::uint8_t key, std::int64_t number) {
    net::ParameterTable table;
    // Stored as a number, since handlers reject the same digits sent as text.
    table.set(key, net::Value(number));
    push(code, std::move(table));
}

}  // namespace quorva::games::texas::testing
