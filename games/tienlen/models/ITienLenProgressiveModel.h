#pragma once

#include "protocol/tienlen/TienLenMessages.h"

namespace quorva::games::tienlen {

// The jackpot: starts as an empty item (prize 0, no name).
class ITienLenProgressiveModel {
  public:
    virtual ~ITienLenProgressiveModel() = default;

    virtual const protocol::tienlen::TienLenProgressiveItem& Item() const = 0;
    virtual void Item(protocol::tienlen::TienLenProgressiveItem item) = 0;
    // Stores it, then "progressive_item_update" with it.
    virtual void UpdateProgressiveItem(const protocol::tienlen::TienLenProgressiveItem& item) = 0;
};

}  // namespace quorva::games::tienlen
