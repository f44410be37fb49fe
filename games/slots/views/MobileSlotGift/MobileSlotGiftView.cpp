#include "games/slots/views/MobileSlotGift/MobileSlotGiftView.h"

namespace quorva::games::slots {

// Every gift takes the same road, left to right; without a free pair it
// stays first in its queue.
bool MobileSlotGiftView::route(const protocol::PlayGiftItem& data) {
    auto& flights = giftFlights();
    common::SubPlayerVO* from = flights.FreeLeft();
    common::SubPlayerVO* to = flights.FreeRight();
    if (from == nullptr || to == nullptr) {
        return false;
    }
    PlayOutsideGift(*from, *to, data);
    return true;
}

}  // namespace quorva::games::slots
