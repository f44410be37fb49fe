#pragma once

#include "games/texas/layouts/desktop/DefaultTexasHoldemMainView.h"
#include "games/texas/layouts/desktop/TexasTableMediatorOf.h"

namespace quorva::games::texas {

// Between the desktop table and its room: initialises the view and hands it
// the models, listens to the room's 37 table events and turns the table's
// actions into bets, sits, stand-ups and starts; asks the table's status last.
// Holds nothing of its own.
class DefaultTexasHoldemMainMediator
    : public TexasTableMediatorOf<DefaultTexasHoldemMainView,
                                  TexasTableMediation::Layout::Desktop> {
  public:
    void onRegister() override;
};

}  // namespace quorva::games::texas
