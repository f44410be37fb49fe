#pragma once

#include <memory>

#include "games/dice/models/DiceRecords.h"

namespace quorva::games::dice {

// The room's tournament; never missing (a new DiceTourItem at first).
class IDiceTourModel {
  public:
    virtual ~IDiceTourModel() = default;

    virtual const std::shared_ptr<protocol::dice::DiceTourItem>& DiceTourItem() const = 0;
    // Holds the item, logs, drives the two tournament clocks and dispatches
    // "TOUR_ITEM_UPDATE" with it. None keeps the held item (logged) and
    // changes nothing.
    virtual void UpdateTourItem(std::shared_ptr<protocol::dice::DiceTourItem> item) = 0;
};

}  // namespace quorva::games::dice
