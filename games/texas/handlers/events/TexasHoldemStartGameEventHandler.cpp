/*
 * Writes the roles and state of a new hand into the table model and resets the extension model,
 * raising no view event itself.
 */
#include "games/texas/handlers/events/TexasHoldemStartGameEventHandler.h"

#include "games/texas/models/RaiseLimits.h"
#include "protocol/texas/TexasTableItems.h"

namespace quorva::games::texas {

void TexasHoldemStartGameEventHandler::Handle(const protocol::Event& pushed) {
    log::info("__TexasHoldemStartGameEventHandler");
    const auto start = payload<protocol::texas::TexasStartGame>(
        pushed, protocol::texas::TexasParameterKey::StartGame, name());
    if (!start) {
        return;
    }
    TableModel->DealerIndex(start->DealderIndex);
    TableModel->SmallBlindIndex(start->SmallBlindIndex);
    TableModel->BigBlindIndex(start->BigBlindIndex);
    TableModel->RolesOnServer(true);
    TableModel->TableState(start->TableState);
    // Called without comparing states, so a new hand starts its street even if the state number is
    // the one already stored.
    startStreet(*TableModel, start->TableState);
    texasExtensionModel->Reset();
}

}  // namespace quorva::games::texas
