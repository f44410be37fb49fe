#pragma once

#include <memory>

#include "games/texas/handlers/events/TexasEventHandler.h"

namespace quorva::games::texas {

// 135 (119 UseGiftAction): a gift sent at the table, raised under the
// name of its kind (0 to 3); other kinds are dropped.
class TexasGiftInGameEventHandler : public TexasEventHandler {
  public:
  protected:
    std::string_view name() const override { return "TexasGiftInGameEventHandler"; }
    bool gated() const override { return false; }
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::texas
