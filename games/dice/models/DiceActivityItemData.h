#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "games/dice/models/ActivityItemType.h"
#include "games/dice/models/DiceRecords.h"

namespace quorva::games::dice {

// One row of the activity board. Message is mark-up: the client's own colour
// tags, with every text from the server escaped. Index is the game id given.
struct DiceActivityItemData {
    static constexpr std::string_view BET_MARK = "<color=#00FF00>B</color> ";
    static constexpr std::string_view MOVE_MARK = "<color=#FF0000>M</color> ";
    static constexpr std::string_view RESULT = "Result: ";
    static constexpr std::string_view RESULT_BIG = "Big";
    static constexpr std::string_view RESULT_SMALL = "Small";
    static constexpr std::string_view RESULT_NEITHER = "Tai Xiu";

    // A notice; msg is shown as it is.
    DiceActivityItemData(std::int32_t index, std::string msg);
    // A bet: with isAll the bettor's name first; the stake in short form.
    DiceActivityItemData(std::int32_t index, const BetItem& betItem, bool isAll);
    // A move: with isAll the mover's name first; the amount in short form.
    DiceActivityItemData(std::int32_t index, const MoveItem& moveItem, bool isAll);
    // A result: Big, Small or neither by the sum of the faces, which it keeps.
    DiceActivityItemData(std::int32_t index, std::vector<std::uint8_t> diceCode);

    ActivityItemType Type;
    std::string Message;
    std::vector<std::uint8_t> BoxBets;
    std::int32_t Index;
};

}  // namespace quorva::games::dice
