/*
 * Finds a player's seat index and that seat's overlay for the shared gift layer, and clears the
 * overlays when play begins. ListPlayers and ListGiftVO are paired by position, so one index must
 * mean the same seat in both.
 */
#include "games/tienlen/views/panels/MobileTienLenGiftView.h"

#include "protocol/tienlen/TienLenCodes.h"

namespace quorva::games::tienlen {

int MobileTienLenGiftView::seatOf(const std::string& key) const {
    // Without this check an empty key would match a slot whose PlayerKey is empty.
    if (key.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < ListPlayers.size(); ++i) {
        if (const auto* seat = ListPlayers[i].get(); seat != nullptr && seat->PlayerKey() == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

common::GiftEffectVO* MobileTienLenGiftView::seatOverlay(int seat) const {
    // This also turns the -1 from seatOf into a null overlay.
    if (seat < 0 || static_cast<std::size_t>(seat) >= ListGiftVO.size()) {
        return nullptr;
    }
    return ListGiftVO[static_cast<std::size_t>(seat)].get();
}

void MobileTienLenGiftView::GameStateChange(std::int32_t state) {
    if (state != static_cast<std::int32_t>(protocol::tienlen::StateCode::Play)) {
        return;
    }
    for (const auto& vo : ListGiftVO) {
        if (auto* o = vo.get()) {
            o->ClearAllGift();
        }
    }
}

}  // namespace quorva::games::tienlen
