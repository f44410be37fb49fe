/*
 * Puts the pushed pair of cards on the own player's stored seat. It raises no view event, so a
 * screen sees the cards when it next reads the seat.
 */
#include "games/texas/handlers/events/TexasHoldemPrivateCardEventHandler.h"

#include "games/texas/handlers/TexasSeats.h"
#include "protocol/texas/TexasSeatItems.h"

namespace quorva::games::texas {

void TexasHoldemPrivateCardEventHandler::Handle(const protocol::Event& pushed) {
    log::info("TexasHoldemPrivateCardEventHandler");
    const auto cards = payload<protocol::texas::CardItem>(
        pushed, protocol::texas::TexasParameterKey::PrivateCard, name());
    if (!cards) {
        return;
    }
    if (const auto own = seats::own(*ManagerPlayers, UserModel.get())) {
        own->Cards(Cards{cards->Card1, cards->Card2});
    }
}

}  // namespace quorva::games::texas
