/*
 * Works out the winning boxes and the Big or Small label from the three held dice. Results are
 * computed at each call, so they match the latest UpdateDiceWin.
 */
#include "games/dice/models/DiceWinModel.h"

#include "protocol/dice/ConvertHelper.h"

namespace quorva::games::dice {
namespace {

// Dice 4, 3, 3 sum to 10 and are Small; 4, 4, 3 sum to 11 and are Big.
constexpr std::int64_t kSmallMax = 10;
constexpr std::int32_t kFirstDie = 1;
constexpr std::int32_t kLastDie = 3;

}  // namespace

std::int64_t DiceWinModel::sum() const {
    // The first operand is widened, which makes both additions 64-bit.
    return std::int64_t{dice_[0]->WhichDice} + dice_[1]->WhichDice + dice_[2]->WhichDice;
}

std::vector<DiceCode> DiceWinModel::ListWinDiceCode() const {
    std::vector<DiceCode> codes;
    for (const auto& die : dice_) {
        // Repeats are kept: dice 3, 3, 5 give code 3 twice.
        codes.push_back(static_cast<DiceCode>(die->WhichDice));
    }
    const DiceCode box = protocol::dice::ConvertHelper::BoxOfSum(sum());
    if (protocol::isMember(box)) {
        codes.push_back(box);
    }
    return codes;
}

bool DiceWinModel::isBig() const {
    return sum() > kSmallMax;
}

std::string_view DiceWinModel::BigOrSmall() const {
    return isBig() ? BIG : SMALL;
}

void DiceWinModel::UpdateDiceWin(std::int32_t whichWinDice, const DiceWinItem& item) {
    if (whichWinDice < kFirstDie || whichWinDice > kLastDie) {
        return;
    }
    // Dice are numbered from 1, so die 3 goes to index 2.
    dice_[whichWinDice - kFirstDie]->WhichDice = item.WhichDice;
}

}  // namespace quorva::games::dice
