#pragma once

#include <memory>

#include "games/dice/models/DiceRecords.h"

namespace quorva::games::dice {

// The house dealer and the player dealer.
class IDiceDealerModel {
  public:
    virtual ~IDiceDealerModel() = default;

    virtual const std::shared_ptr<DealerItem>& ServerDealerItem() const = 0;
    virtual const std::shared_ptr<DealerItem>& PlayerDealerItem() const = 0;
    // Holds the record and dispatches "dice_server_dealer_update" with it.
    virtual void UpdateServerDealerItem(std::shared_ptr<DealerItem> item) = 0;
    // Holds the record and dispatches "dice_player_dealer_update" with it.
    virtual void UpdatePlayerDealerItem(std::shared_ptr<DealerItem> item) = 0;
};

}  // namespace quorva::games::dice
