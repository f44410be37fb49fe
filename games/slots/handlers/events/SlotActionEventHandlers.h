#pragma once

#include <memory>

#include "games/slots/handlers/events/SlotEventHandler.h"
#include "games/slots/models/SlotProgressiveModel.h"

// The events that leave the state alone.
namespace quorva::games::slots {

// 178: the jackpot pools (121).
class SlotProgressiveEventHandler : public SlotEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        SlotEventHandler::inject(injector);
        SlotProgressiveModel = injector.get<ISlotProgressiveModel>();
    }
    void Execute() override;

    std::shared_ptr<ISlotProgressiveModel> SlotProgressiveModel;
};

// 179: passes the jackpot win (122) on as "progressive_win_event".
class SlotProgressiveWinEventHandler : public SlotHandler {
  public:
    void Execute() override;
};

// 180: the machine's player stopped the reels: "user_stop_spin".
class SlotSpinStopEventHandler : public SlotHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::games::slots
