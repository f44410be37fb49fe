#pragma once

#include "games/texas/layouts/desktop/TexasTableMediatorOf.h"
#include "games/texas/layouts/modern/TexasHoldemMainView.h"

namespace quorva::games::texas {

// Between the modern table and a context that pairs it (the room pairs none):
// the desktop mediator's listeners from row 8 on, with the state line first,
// and its actions; the seat click's texts stay unset. No status request, no
// models handed to the view.
class TexasHoldemMainMediator
    : public TexasTableMediatorOf<TexasHoldemMainView, TexasTableMediation::Layout::Modern> {
  public:
    void onRegister() override;
};

}  // namespace quorva::games::texas
