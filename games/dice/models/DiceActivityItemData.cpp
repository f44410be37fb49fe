/*
 * Builds the rows of the activity board, one constructor for each kind of row. Each sets the type,
 * composes the message and keeps the boxes or faces concerned in BoxBets, which stays empty for a
 * notice. Bets and moves share the byline helper, and results get their word from the sum of the
 * faces.
 */
#include "games/dice/models/DiceActivityItemData.h"

#include <numeric>

#include "common/format/MoneyHelper.h"
#include "platform/ui/RichText.h"
#include "protocol/dice/ConvertHelper.h"

namespace quorva::games::dice {
namespace {

// The name is escaped so that tags typed into it show as text and do not act as mark-up. A missing
// name leaves just the space.
std::string byline(const json::Text& userName, bool isAll) {
    return isAll ? ui::escapeRichText(userName.value_or(std::string())) + " " : std::string();
}

std::string_view resultOf(const std::vector<std::uint8_t>& faces) {
    // The int64 start value makes the whole sum run in 64 bits and not in bytes: faces 2, 5 and 6
    // give 13.
    const std::int64_t sum = std::accumulate(faces.begin(), faces.end(), std::int64_t{0});
    switch (protocol::dice::ConvertHelper::BoxOfSum(sum)) {
        case DiceCode::Big:
            return DiceActivityItemData::RESULT_BIG;
        case DiceCode::Small:
            return DiceActivityItemData::RESULT_SMALL;
        default:
            return DiceActivityItemData::RESULT_NEITHER;
    }
}

}  // namespace

DiceActivityItemData::DiceActivityItemData(std::int32_t index, std::string msg)
    : Type(ActivityItemType::Notice), Message(std::move(msg)), Index(index) {}

DiceActivityItemData::DiceActivityItemData(std::int32_t index, const BetItem& betItem, bool isAll)
    : Type(ActivityItemType::Bet),
      Message(byline(betItem.UserName, isAll) + std::string(BET_MARK) +
              common::MoneyHelper::ConvertMoney_3(betItem.Amount)),
      BoxBets{betItem.BetOn},
      Index(index) {}

// The braces make a list of two boxes, source first: a move from 2 to 5 keeps 2 and 5. Parentheses
// would mean a count and a value, giving 5 twice.
DiceActivityItemData::DiceActivityItemData(std::int32_t index, const MoveItem& moveItem, bool isAll)
    : Type(ActivityItemType::Move),
      Message(byline(moveItem.UserName, isAll) + std::string(MOVE_MARK) +
              common::MoneyHelper::ConvertMoney_3(moveItem.Amount)),
      BoxBets{moveItem.MoveFrom, moveItem.MoveTo},
      Index(index) {}

// Members are initialised in the order of their declaration, so Message reads the faces before
// BoxBets moves them away. Declaring BoxBets ahead of Message would break the result text.
DiceActivityItemData::DiceActivityItemData(std::int32_t index, std::vector<std::uint8_t> diceCode)
    : Type(ActivityItemType::Result),
      Message(std::string(RESULT) + std::string(resultOf(diceCode))),
      BoxBets(std::move(diceCode)),
      Index(index) {}

}  // namespace quorva::games::dice
