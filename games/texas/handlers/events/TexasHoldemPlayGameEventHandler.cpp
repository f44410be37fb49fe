/*
 * Passes the push on as Event_Start_Game, reading nothing from it and changing no model.
 */
#include "games/texas/handlers/events/TexasHoldemPlayGameEventHandler.h"

#include "games/texas/views/TexasHoldemViewEvent.h"

namespace quorva::games::texas {

void TexasHoldemPlayGameEventHandler::Handle(const protocol::Event&) {
    log::info("TexasHoldemPlayGameEventHandler");
    dispatcher().dispatch(TexasHoldemViewEvent::Event_Start_Game);
}

}  // namespace quorva::games::texas
