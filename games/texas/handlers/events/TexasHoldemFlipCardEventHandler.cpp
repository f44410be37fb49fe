/*
 * Applies a push of shown cards to the stored seats and then raises a single view event. The list
 * is read by position, so entry s belongs to server seat s.
 */
#include "games/texas/handlers/events/TexasHoldemFlipCardEventHandler.h"

#include <algorithm>

#include "games/texas/handlers/TexasSeats.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "protocol/texas/TexasTableItems.h"

namespace quorva::games::texas {

void TexasHoldemFlipCardEventHandler::Handle(const protocol::Event& pushed) {
    const auto flip = payload<protocol::texas::TexasFlipCardInfo>(
        pushed, protocol::texas::TexasParameterKey::FlipCardInfo, name());
    if (!flip) {
        return;
    }
    const auto& items =
        flip->CardItems.value_or(std::vector<std::optional<protocol::texas::CardItem>>{});
    // A list of 3 touches seats 0 to 2 and leaves the others as they were.
    const auto count = std::min<std::size_t>(items.size(), seats::kCount);
    for (std::size_t s = 0; s < count; ++s) {
        const auto seat = ManagerPlayer->GetPlayer(static_cast<std::int32_t>(s));
        if (!seat) {
            continue;
        }
        // Hidden first, so a seat whose entry is null ends up not showing.
        seat->IsShowCard(false);
        if (const auto& card = items[s]) {
            seat->Cards(Cards{card->Card1, card->Card2});
            seat->IsShowCard(true);
        }
    }
    dispatcher().dispatch(TexasHoldemViewEvent::Event_Flip_Card);
}

}  // namespace quorva::games::texas
