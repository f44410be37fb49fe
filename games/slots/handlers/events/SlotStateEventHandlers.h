#pragma once

#include "games/slots/handlers/events/SlotEventHandler.h"

// The state events that carry nothing: each sets its state, whatever the
// data.
namespace quorva::games::slots {

template <protocol::SlotStateCode State>
class SlotPlainStateEventHandler : public SlotEventHandler {
  public:
    void Execute() override {
        log::info("SlotStateEventHandler:: " + std::string(protocol::codeName(State)));
        setState(State);
    }
};

using SlotInitEventHandler = SlotPlainStateEventHandler<protocol::SlotStateCode::state_init>;
using SlotSpinEventHandler = SlotPlainStateEventHandler<protocol::SlotStateCode::state_spin>;
using SlotBonusSpinEventHandler =
    SlotPlainStateEventHandler<protocol::SlotStateCode::state_bonus_spin>;
using SlotBonusSpinDoneEventHandler =
    SlotPlainStateEventHandler<protocol::SlotStateCode::state_bonus_spin_done>;

// 164: sets its state on a server event; anything else does nothing.
class SlotBonusChoosingEventHandler : public SlotEventHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::games::slots
