/*
 * Asks for the table status once the base mediator has registered, and reads the own seat's chips
 * as the credit.
 */
#include "games/texas/TexasStandInTableMediator.h"

#include "games/texas/TexasStandInCredit.h"
#include "games/texas/handlers/TexasSeats.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {

void TexasStandInTableMediator::onRegister() {
    common::StandInTableMediator::onRegister();
    // bindTexasHandlers binds this key to TexasHoldemStatusHandler.
    dispatcher().dispatch(ioc::keyOf(protocol::texas::TexasOperationCode::Status));
}

std::int64_t TexasStandInCredit::Credit() const {
    // A missing player model counts as no seat.
    const auto own = players ? seats::own(*players, user.get()) : nullptr;
    return own ? own->Credit() : 0;
}

}  // namespace quorva::games::texas
