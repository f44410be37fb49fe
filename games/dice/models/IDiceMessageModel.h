#pragma once

#include <vector>

#include "games/dice/models/DiceActivityItemData.h"

namespace quorva::games::dice {

// The activity board: every row, and the player's own.
class IDiceMessageModel {
  public:
    virtual ~IDiceMessageModel() = default;

    // Appends; "dice_message_add_all".
    virtual void AddAll(DiceActivityItemData row) = 0;
    // Appends; "dice_message_add_my".
    virtual void AddMy(DiceActivityItemData row) = 0;
    virtual const std::vector<DiceActivityItemData>& AllList() const = 0;
    virtual const std::vector<DiceActivityItemData>& MyList() const = 0;
    // Empty one list; no announcement.
    virtual void ClearAll() = 0;
    virtual void ClearMy() = 0;
    // Empties both; "dice_message_clear".
    virtual void RemoveAll() = 0;
    // Every 20th game: drops the rows of games more than 10 back from both
    // lists, then "dice_message_add_my" and "dice_message_add_all".
    virtual void Remove_10() = 0;
};

}  // namespace quorva::games::dice
