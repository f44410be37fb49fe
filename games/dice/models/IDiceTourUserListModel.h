#pragma once

#include <memory>
#include <vector>

#include "games/dice/models/DiceRecords.h"

namespace quorva::games::dice {

// The tournament's contestants.
class IDiceTourUserListModel {
  public:
    virtual ~IDiceTourUserListModel() = default;

    virtual const std::vector<std::shared_ptr<DiceUserItem>>& UserList() const = 0;
    // Replaces the held list with the given one, in order, and dispatches
    // "dice_tour_user_list_update", also for an empty list.
    virtual void Add(std::vector<std::shared_ptr<DiceUserItem>> users) = 0;
};

}  // namespace quorva::games::dice
