/*
 * Holds the three dice and the list of settled wins, which are set separately: UpdateDiceWin
 * changes one die, ListWinItem replaces the whole list, and neither sends an event. The label is
 * Small before any die is set, because the sum is then 0.
 */
#pragma once

#include <cstdint>

#include "games/dice/models/IDiceWinModel.h"

namespace quorva::games::dice {

// Three dice showing face 0 and no settlement at first.
class DiceWinModel : public IDiceWinModel {
  public:
    static constexpr std::string_view SMALL = "Small";
    static constexpr std::string_view BIG = "Big";

    // The three pointers are not replaced after construction; updates write the face into the same
    // record.
    const std::shared_ptr<DiceWinItem>& DiceWinItem1() const override { return dice_[0]; }
    const std::shared_ptr<DiceWinItem>& DiceWinItem2() const override { return dice_[1]; }
    const std::shared_ptr<DiceWinItem>& DiceWinItem3() const override { return dice_[2]; }
    std::vector<DiceCode> ListWinDiceCode() const override;
    const std::vector<std::shared_ptr<WinItem>>& ListWinItem() const override {
        return listWinItem_;
    }
    void ListWinItem(std::vector<std::shared_ptr<WinItem>> items) override {
        listWinItem_ = std::move(items);
    }
    bool isBig() const override;
    std::string_view BigOrSmall() const override;
    void UpdateDiceWin(std::int32_t whichWinDice, const DiceWinItem& item) override;

  private:
    std::int64_t sum() const;

    // Each die needs its own record; with a shared one, an update would change all three faces.
    std::shared_ptr<DiceWinItem> dice_[3] = {std::make_shared<DiceWinItem>(),
                                             std::make_shared<DiceWinItem>(),
                                             std::make_shared<DiceWinItem>()};
    std::vector<std::shared_ptr<WinItem>> listWinItem_;
};

}  // namespace quorva::games::dice
