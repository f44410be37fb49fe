#pragma once

#include <array>
#include <vector>

#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

// The five full reel strips of the watched machine, in strip order.
class ISlotReelModel {
  public:
    virtual ~ISlotReelModel() = default;
    // Strip 1 to 5; empty for any other number.
    virtual const std::vector<protocol::slots::ReelItem>& ReelList(int reel) const = 0;
    // Replaces strip 1 to 5 with the cells in order; any other number
    // changes nothing. No event.
    virtual void AddReelList(int whichReel, const std::vector<protocol::slots::ReelItem>& list) = 0;
    // One log line per cell with its stop number and sprite name.
    virtual void PrintReel(int reel) const = 0;
};

class SlotReelModel : public ISlotReelModel {
  public:
    const std::vector<protocol::slots::ReelItem>& ReelList(int reel) const override;
    void AddReelList(int whichReel, const std::vector<protocol::slots::ReelItem>& list) override;
    void PrintReel(int reel) const override;

  private:
    std::array<std::vector<protocol::slots::ReelItem>, 5> strips_;
};

}  // namespace quorva::games::slots
