#pragma once

#include <memory>

#include "games/texas/layouts/desktop/DefaultTexasHoldemPlayerView.h"
#include "platform/engine/Component.h"

namespace quorva::games::texas {

// A seat of the modern table: the desktop seat with the modern look (big cards
// shown at once on every call, a fold leaves the big cards' colour).
class TexasHoldemPlayerView final : public DefaultTexasHoldemPlayerView {
  public:
    TexasHoldemPlayerView() : DefaultTexasHoldemPlayerView(Look::Modern) {}

    std::unique_ptr<engine::Component> clone() const override { return engine::cloneByCopy(*this); }
};

}  // namespace quorva::games::texas
