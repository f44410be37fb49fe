/*
 * Declares a handler that needs no model of its own, so it inherits inject unchanged.
 */
#pragma once

#include <memory>

#include "games/texas/handlers/events/TexasEventHandler.h"

namespace quorva::games::texas {

// 131 (no payload): the hand's play begins.
class TexasHoldemPlayGameEventHandler : public TexasEventHandler {
  public:
  protected:
    std::string_view name() const override { return "TexasHoldemPlayGameEventHandler"; }
    // Lets the push through before the first status.
    bool gated() const override { return false; }
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::texas
