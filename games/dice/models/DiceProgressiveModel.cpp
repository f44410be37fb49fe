/*
 * Replaces the held pot record, then logs its prize and dispatches it, leaving everything
 * unchanged when the given record is null.
 */
#include "games/dice/models/DiceProgressiveModel.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceProgressiveModel::UpdateProgressiveItem(
    std::shared_ptr<protocol::dice::DiceProgressiveItem> item) {
    if (!item) {
        log::warning("DiceProgressiveModel::UpdateProgressiveItem no item; the held pot stays");
        return;
    }
    // The move leaves item empty, so the lines below read the member.
    _DiceProgressiveItem = std::move(item);
    log::info("DiceProgressiveModel::UpdateProgressiveItem Prize " +
              std::to_string(_DiceProgressiveItem->Prize));
    if (dispatcher) {
        dispatcher->dispatch(PROGRESSIVE_ITEM_UPDATE, _DiceProgressiveItem);
    }
}

}  // namespace quorva::games::dice
