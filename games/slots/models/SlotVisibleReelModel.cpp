/*
 * Keeps the visible window as pointers into the last received message, so the cells are not copied
 * and the message lives as long as a reel points into it. UpdateReels swaps in all five reels
 * before it announces.
 */
#include "games/slots/models/SlotVisibleReelModel.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::games::slots {

const SharedReelList& VisibleReels::Reel(int reel) const {
    static const SharedReelList none;
    return reel >= 1 && reel <= 5 ? Reels[static_cast<std::size_t>(reel - 1)] : none;
}

void SlotVisibleReelModel::UpdateReels(
    const std::shared_ptr<protocol::slots::ReelVisibleItem>& item) {
    // A null item leaves the current window as it is and sends no event.
    if (!item) {
        return;
    }
    auto& received = *item;
    const json::List<protocol::slots::ReelItem>* lists[] = {
        &received.Reel1, &received.Reel2, &received.Reel3, &received.Reel4, &received.Reel5};
    // A list absent from the message sets its reel to null, so no cells of the previous window
    // remain.
    for (std::size_t i = 0; i < 5; ++i) {
        // Owned by the received item, pointing at its list.
        reels_.Reels[i] = *lists[i] ? SharedReelList(item, &**lists[i]) : SharedReelList();
    }
    announce(UPDATE, item);
}

void SlotVisibleReelModel::Print() const {
    for (std::size_t row = 0; row < 3; ++row) {
        std::string line = "SlotVisibleReelModel:: row " + std::to_string(row);
        for (const auto& reel : reels_.Reels) {
            line += " ";
            // The null test must come first; a reel with two cells shows "-" in row 2.
            line += reel && row < reel->size() ? std::to_string((*reel)[row].StopNum) : "-";
        }
        log::info(line);
    }
}

}  // namespace quorva::games::slots
