/*
 * Initialises the view before the mediation attaches its outlet and room listeners.
 */
#include "games/texas/layouts/modern/TexasHoldemMainMediator.h"

namespace quorva::games::texas {

void TexasHoldemMainMediator::onRegister() {
    view().Init();
    mediate();
}

}  // namespace quorva::games::texas
