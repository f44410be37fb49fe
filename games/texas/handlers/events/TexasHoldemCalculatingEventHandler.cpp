/*
 * Stores the pushed calculating result in the player model and then tells the views. The result is
 * moved in before Event_Calculating goes out, so a listener finds it there; without a payload
 * neither happens.
 */
#include "games/texas/handlers/events/TexasHoldemCalculatingEventHandler.h"

#include "games/texas/views/TexasHoldemViewEvent.h"

namespace quorva::games::texas {

void TexasHoldemCalculatingEventHandler::Handle(const protocol::Event& pushed) {
    log::info("-TexasHoldemCalculatingEventHandler:: Event Code::" + std::to_string(pushed.Code()));
    auto result = payload<protocol::texas::TexasCalculatingInfo>(
        pushed, protocol::texas::TexasParameterKey::CalculatingInfo, name());
    if (!result) {
        return;
    }
    ManagerPlayers->CalculatingInfoObject(std::move(*result));
    dispatcher().dispatch(TexasHoldemViewEvent::Event_Calculating);
}

}  // namespace quorva::games::texas
