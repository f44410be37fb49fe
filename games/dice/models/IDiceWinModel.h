#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "games/dice/models/DiceRecords.h"

namespace quorva::games::dice {

// The three drawn dice and the settlement list. Dispatches nothing.
class IDiceWinModel {
  public:
    virtual ~IDiceWinModel() = default;

    // The held die records, the same objects for the model's life.
    virtual const std::shared_ptr<DiceWinItem>& DiceWinItem1() const = 0;
    virtual const std::shared_ptr<DiceWinItem>& DiceWinItem2() const = 0;
    virtual const std::shared_ptr<DiceWinItem>& DiceWinItem3() const = 0;
    // The three faces, then Small or Big when the sum wins one (3 or 18: none).
    virtual std::vector<DiceCode> ListWinDiceCode() const = 0;
    virtual const std::vector<std::shared_ptr<WinItem>>& ListWinItem() const = 0;
    virtual void ListWinItem(std::vector<std::shared_ptr<WinItem>> items) = 0;
    // The faces add up to more than 10.
    virtual bool isBig() const = 0;
    // "Small" below 11, "Big" otherwise.
    virtual std::string_view BigOrSmall() const = 0;
    // Copies the face into die 1, 2 or 3; any other number changes nothing.
    virtual void UpdateDiceWin(std::int32_t whichWinDice, const DiceWinItem& item) = 0;
};

}  // namespace quorva::games::dice
