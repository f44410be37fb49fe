/*
 * Feeds one reel's strip to its scroller and passes on the motion commands. Init comes first, then
 * Reload supplies the strip; velocity, snapping and jumps can follow. Commands are recorded even
 * when no scroller is set.
 */
#include "games/slots/layouts/desktop/SlotReelController.h"

#include <string>

#include "games/slots/layouts/desktop/SlotReelCellView.h"
#include "platform/engine/GameObject.h"

namespace quorva::games::slots {

void SlotReelController::Init() {
    // Emptied before the scroller gets its source, so an early count is 0.
    _data.clear();
    if (scroller) {
        scroller->setDataSource(this);
    }
    SetSnapping(false);
}

void SlotReelController::Reload(const std::vector<protocol::slots::ReelItem>& reelItemList) {
    // The copy comes before the reload, because the scroller reads the count and cells from _data.
    _data = reelItemList;
    if (scroller) {
        scroller->reload(0);
    }
}

void SlotReelController::AddVelocity(float amount) {
    velocity_ = amount;
    if (scroller) {
        scroller->setVelocity(amount);
    }
}

void SlotReelController::SetSnapping(bool on) {
    snapping_ = on;
    if (scroller) {
        scroller->setSnapping(on);
    }
}

void SlotReelController::JumpTo(int dataIndex, ui::Easing easing, float seconds) {
    jumps_.push_back({dataIndex, easing, seconds});
    // A jump replaces free motion, so the recorded speed returns to 0.
    velocity_ = 0;
    if (scroller) {
        // The two 0.5 values are the middle of the window and the middle of the cell.
        scroller->jumpToDataIndex(dataIndex, 0.5f, 0.5f, true, easing, seconds, true);
    }
}

int SlotReelController::cellCount(ui::Scroller&) {
    return static_cast<int>(_data.size());
}

float SlotReelController::cellSize(ui::Scroller&, int) {
    return kCellHeight;
}

ui::ScrollerCell* SlotReelController::cellView(ui::Scroller& list, int dataIndex, std::int64_t) {
    if (!SlotReelCellPrefab || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) {
        return nullptr;
    }
    ui::ScrollerCell* cell = list.getCell(*SlotReelCellPrefab);
    if (cell == nullptr) {
        return nullptr;
    }
    // A cell without the view component is still returned, just unfilled.
    if (auto* view = cell->gameObject().getComponent<SlotReelCellView>()) {
        view->SetData(_data[static_cast<std::size_t>(dataIndex)]);
    }
    return cell;
}

void SlotReelController::remapReferences(const engine::CloneMap& map) {
    scroller = map.map(scroller);
    SlotReelCellPrefab = map.map(SlotReelCellPrefab);
}

}  // namespace quorva::games::slots
