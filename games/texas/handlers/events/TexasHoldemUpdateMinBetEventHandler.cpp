/*
 * Sets the raise slider's limits from the pushed minimum and the own seat's credit, then raises
 * the view event. The seat is looked up first, so without one the payload is not even read.
 */
#include "games/texas/handlers/events/TexasHoldemUpdateMinBetEventHandler.h"

#include "games/texas/handlers/TexasSeats.h"
#include "games/texas/views/TexasHoldemViewEvent.h"

namespace quorva::games::texas {

void TexasHoldemUpdateMinBetEventHandler::Handle(const protocol::Event& pushed) {
    log::info("TexasHoldemUpdateMinBetEventHandler");
    const auto own = seats::own(*ManagerPlayer, UserModel.get());
    if (!own) {
        return;
    }
    const auto minBet = protocol::texas::readMinBet(pushed);
    if (!minBet) {
        log::error(
            "TexasHoldemUpdateMinBetEventHandler:: dropped a minimum bet that is no integer");
        return;
    }
    // The credit goes along with the minimum, and is also the slider's maximum.
    TableModel->UpdateRaiseSliderMin(*minBet, own->Credit());
    TableModel->RaiseSliderMax(own->Credit());
    dispatcher().dispatch(TexasHoldemViewEvent::Event_Update_Min_Bet);
}

}  // namespace quorva::games::texas
