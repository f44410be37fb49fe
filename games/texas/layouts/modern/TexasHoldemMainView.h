#pragma once

#include <memory>

#include "games/texas/layouts/desktop/DefaultTexasHoldemMainView.h"
#include "platform/engine/Component.h"

namespace quorva::games::texas {

// The modern table: the desktop table with the modern look. It holds no models
// and no chip view, shows the balance as plain text in TxtBalance, shows and
// hides the stand-up button, keeps the action group when the auto toggles
// show, takes the slider bounds as given and rotates between the homes Init
// recorded.
class TexasHoldemMainView final : public DefaultTexasHoldemMainView {
  public:
    TexasHoldemMainView() : DefaultTexasHoldemMainView(Look::Modern) {}

    std::unique_ptr<engine::Component> clone() const override { return engine::cloneByCopy(*this); }
};

}  // namespace quorva::games::texas
