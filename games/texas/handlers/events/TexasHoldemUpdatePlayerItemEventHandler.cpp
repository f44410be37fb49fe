/*
 * Copies a pushed player item onto the seat already stored under its user key. The seat is changed
 * in place, so what the item does not set here, such as cards, positions and the bet flag, stays
 * as it was.
 */
#include "games/texas/handlers/events/TexasHoldemUpdatePlayerItemEventHandler.h"

#include "protocol/texas/TexasSeatItems.h"

namespace quorva::games::texas {

void TexasHoldemUpdatePlayerItemEventHandler::Handle(const protocol::Event& pushed) {
    const auto item = payload<protocol::texas::PlayerItem>(
        pushed, protocol::texas::TexasParameterKey::PlayerItem, name());
    if (!item) {
        return;
    }
    const auto seat = ManagerPlayers->GetPlayer(item->UserKey.value_or(""));
    if (!seat) {
        return;
    }
    seat->Username(item->UserName.value_or(""));
    seat->Credit(item->Credit);
    seat->CurrentBet(item->CurrentBet);
    seat->StatusPlayer(item->Status);
    seat->TotalMoneyOnTable(item->TotalMoneyOnTable);
    seat->IsOnGame(item->isOnGame);
    seat->ThinkingTime(item->ThinkingTime);
}

}  // namespace quorva::games::texas
