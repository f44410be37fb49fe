/*
 * Answers two lookups for the shared gift layer: a user key to a client seat, -1 if there is none,
 * and a seat to its overlay, so -1 ends as null.
 */
#include "games/texas/views/extras/MobileTexasGiftView.h"

namespace quorva::games::texas {

int MobileTexasGiftView::seatOf(const std::string& key) const {
    if (key.empty() || !managerPlayerModel.get()) {
        return -1;
    }
    const auto seat = managerPlayerModel->GetPlayer(key);
    return seat ? seat->PosOnClient() : -1;
}

common::GiftEffectVO* MobileTexasGiftView::seatOverlay(int seat) const {
    if (seat < 0 || static_cast<std::size_t>(seat) >= ListPositionOnTable.size()) {
        return nullptr;
    }
    return ListPositionOnTable[static_cast<std::size_t>(seat)].get();
}

}  // namespace quorva::games::texas
