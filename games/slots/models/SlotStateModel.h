#pragma once

#include <cstdint>

#include "games/slots/models/SlotModelBase.h"

namespace quorva::games::slots {

class ISlotStateModel {
  public:
    virtual ~ISlotStateModel() = default;
    // A SlotStateCode number; 0 at first.
    virtual std::int32_t GameState() const = 0;
    // Stores the state and dispatches "state_change" with it, every time.
    virtual void GameState(std::int32_t state) = 0;
};

class SlotStateModel : public ISlotStateModel, public SlotModelBase {
  public:
    static constexpr std::string_view STATE_CHANGE = "state_change";

    std::int32_t GameState() const override { return gameState_; }
    void GameState(std::int32_t state) override {
        gameState_ = state;
        announce(STATE_CHANGE, state);
    }

  private:
    std::int32_t gameState_ = 0;
};

}  // namespace quorva::games::slots
