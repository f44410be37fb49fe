#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

// One desktop reel: a list over a copy of its strip, cells 150 high. It
// keeps what it last asked of its list (velocity, snapping, jump).
class SlotReelController final : public engine::Cloneable<SlotReelController>,
                                 public ui::ScrollerDataSource {
  public:
    static constexpr float kCellHeight = 150;

    struct Jump {
        int dataIndex = -1;
        ui::Easing easing = ui::Easing::Linear;
        float seconds = 0;
    };

    // An empty strip, itself as the list's data source, snapping off.
    void Init();
    // Copies the strip in order and reloads the list at its start.
    void Reload(const std::vector<protocol::slots::ReelItem>& reelItemList);
    // Sets the list moving at `amount` units per second (it does not add).
    void AddVelocity(float amount);
    void SetSnapping(bool on);
    // Centre of the cell at `dataIndex` on the centre of the window, the
    // shorter way round.
    void JumpTo(int dataIndex, ui::Easing easing, float seconds);

    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;
    void remapReferences(const engine::CloneMap& map) override;

    float velocity() const { return velocity_; }
    bool snapping() const { return snapping_; }
    const std::vector<Jump>& jumps() const { return jumps_; }

    engine::Ref<ui::Scroller> scroller;
    engine::Ref<engine::GameObject> SlotReelCellPrefab;
    std::vector<protocol::slots::ReelItem> _data;

  private:
    float velocity_ = 0;
    bool snapping_ = false;
    std::vector<Jump> jumps_;
};

}  // namespace quorva::games::slots
