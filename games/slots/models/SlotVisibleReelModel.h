#pragma once

#include <array>
#include <memory>
#include <vector>

#include "games/slots/models/SlotModelBase.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

// A reel's cells, shared with the message object it came in.
using SharedReelList = std::shared_ptr<const std::vector<protocol::slots::ReelItem>>;

// The visible window: three cells per reel, rows 0 to 2; null before the
// first window arrives.
struct VisibleReels {
    std::array<SharedReelList, 5> Reels;
    // Reel 1 to 5; null for any other number.
    const SharedReelList& Reel(int reel) const;
};

class ISlotVisibleReelModel {
  public:
    virtual ~ISlotVisibleReelModel() = default;
    // Takes the received lists themselves (shared, not copied), then
    // dispatches "slot_visible_reel_update" with the received item.
    virtual void UpdateReels(const std::shared_ptr<protocol::slots::ReelVisibleItem>& item) = 0;
    virtual const VisibleReels& ReelVisibleItem() const = 0;
    virtual void ReelVisibleItem(VisibleReels value) = 0;
    // One log line per row with the stop numbers of reels 1 to 5.
    virtual void Print() const = 0;
};

class SlotVisibleReelModel : public ISlotVisibleReelModel, public SlotModelBase {
  public:
    static constexpr std::string_view UPDATE = "slot_visible_reel_update";

    void UpdateReels(const std::shared_ptr<protocol::slots::ReelVisibleItem>& item) override;
    const VisibleReels& ReelVisibleItem() const override { return reels_; }
    void ReelVisibleItem(VisibleReels value) override { reels_ = std::move(value); }
    void Print() const override;

  private:
    VisibleReels reels_;
};

}  // namespace quorva::games::slots
