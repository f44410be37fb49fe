/*
 * Turns short test calls into dispatches on the room's dispatcher: answer wraps its arguments as
 * the reply to an operation, push as an event from the server.
 */
#include "tests/games/tienlen/room/TienLenRoomFixture.h"

#include <utility>

#include "platform/net/Value.h"

namespace quorva::games::tienlen::testing {

Texts statusReply(const std::string& status, const std::string& jackpot) {
    Texts texts{{109, status}};
    // An empty jackpot leaves key 117 out altogether instead of sending an empty text.
    if (!jackpot.empty()) {
        texts.emplace_back(117, jackpot);
    }
    return texts;
}

void TienLenRoom::answer(std::int32_t code, net::ParameterTable table, std::int16_t rc,
                         std::string debug) {
    room.Dispatcher().dispatch(
        code, reply(static_cast<std::uint8_t>(code), std::move(table), rc, std::move(debug)));
}

void TienLenRoom::answer(std::int32_t code, const Texts& texts, std::int16_t rc,
                         std::string debug) {
    room.Dispatcher().dispatch(code, common::testing::textReply(static_cast<std::uint8_t>(code),
                                                                texts, rc, std::move(debug)));
}

void TienLenRoom::push(std::int32_t code, net::ParameterTable table) {
    room.Dispatcher().dispatch(code, pushed(static_cast<std::uint8_t>(code), std::move(table)));
}

void TienLenRoom::push(std::int32_t code, const Texts& texts) {
    room.Dispatcher().dispatch(code,
                               common::testing::textPushed(static_cast<std::uint8_t>(code), texts));
}

// For example, event 127 puts its payload under key 107 and event 123 under 103. Codes must lie
// between 20 and 255, because both the code and the key are narrowed to a byte.
void TienLenRoom::push(std::int32_t code, const std::string& payload) {
    push(code, Texts{{static_cast<std::uint8_t>(code - 20), payload}});
}

}  // namespace quorva::games::tienlen::testing
