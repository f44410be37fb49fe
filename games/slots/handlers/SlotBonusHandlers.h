#pragma once

#include "games/slots/handlers/SlotHandler.h"

// The bonus and gamble requests.
namespace quorva::games::slots {

// 107: ends the bonus and takes the win, behind the waiting screen; a
// refusal also goes out as "double_down_fail".
class SlotBonusEndHandler : public SlotHandler {
  public:
    void Execute() override;
};

// 108: starts the free spins; the reply is logged.
class SlotStartBonusHandler : public SlotHandler {
  public:
    void Execute() override;
};

// 109 with a BonusCardItem: turns the card of its Index; the reply is logged.
class SlotChooseBonusHandler : public SlotHandler {
  public:
    void Execute() override;
};

// 110 with 7 (Small) or 8 (Big), behind the waiting screen; a refusal also
// goes out as "double_down_fail".
class SlotDoubleDownStartHandler : public SlotHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::games::slots
