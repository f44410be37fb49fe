#pragma once

#include "games/slots/handlers/SlotHandler.h"

// The machine's play requests; no waiting screen, the results arrive as
// server events.
namespace quorva::games::slots {

// 104 with a SpinItem: sends only its bet level. A refusal opens the buy-in
// dialog (10) or shows the server's text, then goes out as "spin_fail".
class SlotSpinHandler : public SlotHandler {
  public:
    void Execute() override;
};

// 113: stops the reels early; refused like a spin.
class SlotSpinStopHandler : public SlotHandler {
  public:
    void Execute() override;
};

// 105 with a machine id: 10 opens the buy-in dialog, other refusals are
// logged.
class SlotJoinMachineHandler : public SlotHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::games::slots
