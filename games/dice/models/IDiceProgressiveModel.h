#pragma once

#include <memory>

#include "games/dice/models/DiceRecords.h"

namespace quorva::games::dice {

// The golden pot; never missing (a new DiceProgressiveItem at first).
class IDiceProgressiveModel {
  public:
    virtual ~IDiceProgressiveModel() = default;

    virtual const std::shared_ptr<protocol::dice::DiceProgressiveItem>& DiceProgressiveItem()
        const = 0;
    // Holds the item, logs its Prize, dispatches "progressive_item_update" with
    // it. None keeps the held item (logged) and dispatches nothing.
    virtual void UpdateProgressiveItem(
        std::shared_ptr<protocol::dice::DiceProgressiveItem> item) = 0;
};

}  // namespace quorva::games::dice
