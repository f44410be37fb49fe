#pragma once

#include <memory>
#include <vector>

#include "games/dice/models/DiceRecords.h"

namespace quorva::games::dice {

// The result history, newest first, at most 20 games. Dispatches nothing.
class IDiceHistoryModel {
  public:
    virtual ~IDiceHistoryModel() = default;

    virtual const std::vector<std::shared_ptr<HistoryItem>>& HistoryList() const = 0;
    // Puts the row first; the oldest goes once there are more than 20.
    virtual void Add(std::shared_ptr<HistoryItem> item) = 0;
};

}  // namespace quorva::games::dice
