/*
 * Plays the server's side for the dice tests: it builds status texts keyed by parameter number,
 * wraps them as replies or pushes, and dispatches them by code on the room's own dispatcher, so
 * they are handled before the call returns to the test.
 */
#include "tests/games/dice/DiceRoomFixture.h"

#include <utility>

#include "platform/net/Value.h"

namespace quorva::games::dice::testing {

// Only the status text under 114 can be varied. The history, boxes and last entry stay well
// formed, so a test that passes bad text knows which part is at fault.
Texts snapshot(const char* status) {
    return {{114, status}, {121, kHistory}, {122, kBoxes}, {126, "{}"}};
}

void betOnABoxTheSnapshotLeftOut(common::ModuleContextView& room, int missing,
                                 std::int64_t amount) {
    std::string boxes;
    // The opening bracket is written with the first box kept, not with box 1, so leaving out box 1
    // still gives a valid list. With `missing` 3 the text runs 1, 2, 4 and on to 8, and the
    // closing bracket is added below.
    for (int code = 1; code <= 8; ++code) {
        if (code != missing) {
            boxes += (boxes.empty() ? "[" : ", ") + std::string(R"({"ID": )") +
                     std::to_string(code) + "}";
        }
    }
    auto status = snapshot();
    for (auto& [key, text] : status) {
        if (key == 122) {
            text = boxes + "]";
        }
    }
    // The snapshot has to be handled before the push, so that the bet meets a list without its
    // box.
    room.Dispatcher().dispatch(103, common::testing::textReply(103, status));
    const Texts bet = {
        {112, R"({"Credit": 900})"},
        {113, R"({"Credit": 900})"},
        {103, R"({"UserKey": "ann-key", "BetOn": )" + std::to_string(missing) + R"(, "Amount": )" +
                  std::to_string(amount) + "}"},
        {115, R"({"UserKey": "ann-key", "UserName": "Ann"})"},
    };
    room.Dispatcher().dispatch(160, common::testing::textPushed(160, bet));
}

void DiceRoom::answer(std::int32_t code, net::ParameterTable table, std::int16_t rc,
                      std::string debug) {
    room.Dispatcher().dispatch(
        code, reply(static_cast<std::uint8_t>(code), std::move(table), rc, std::move(debug)));
}

void DiceRoom::answer(std::int32_t code, const Texts& texts, std::int16_t rc, std::string debug) {
    room.Dispatcher().dispatch(code, common::testing::textReply(static_cast<std::uint8_t>(code),
                                                                texts, rc, std::move(debug)));
}

}  // namespace quorva::games::dice::testing
