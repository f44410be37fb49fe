#pragma once

#include <memory>

#include "games/slots/handlers/events/SlotEventHandler.h"
#include "games/slots/models/SlotBonusCardModel.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotDoubleDownModel.h"

// The bonus and gamble events. Each reads its keys, updates its models and
// sets its state last; a malformed event is logged and dropped untouched.
namespace quorva::games::slots {

// 163, 165 and (without a state) 177: the cards (118), merged by position.
// Data that is no server event does nothing.
template <protocol::SlotEventCode Code>
class SlotBonusCardEventHandler : public SlotEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        SlotEventHandler::inject(injector);
        SlotBonusCardModel = injector.get<ISlotBonusCardModel>();
    }
    void Execute() override;

    std::shared_ptr<ISlotBonusCardModel> SlotBonusCardModel;
};

using SlotBonusTriggerEventHandler =
    SlotBonusCardEventHandler<protocol::SlotEventCode::state_bonus_trigger>;
using SlotBonusChoosingDoneEventHandler =
    SlotBonusCardEventHandler<protocol::SlotEventCode::state_bonus_choosing_done>;
using SlotBonusUserChoosingEventHandler =
    SlotBonusCardEventHandler<protocol::SlotEventCode::action_choose_bonus>;

// 166 and 176: the bonus (112). Without a server event, 166 only sets its
// state and 176 does nothing; 176 removes the waiting overlay after its
// state.
template <protocol::SlotEventCode Code>
class SlotBonusItemEventHandler : public SlotEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        SlotEventHandler::inject(injector);
        SlotBonusModel = injector.get<ISlotBonusModel>();
    }
    void Execute() override;

    std::shared_ptr<ISlotBonusModel> SlotBonusModel;
};

using SlotBonusWaitingStartEventHandler =
    SlotBonusItemEventHandler<protocol::SlotEventCode::state_bonus_waiting_start>;
using SlotBonusEndEventHandler =
    SlotBonusItemEventHandler<protocol::SlotEventCode::state_bonus_end>;

// 170 to 175: the gamble (119), with the bonus (112) in 170 and 175.
// Without a server event each only sets its state; 171 removes the waiting
// overlay after its state.
template <protocol::SlotEventCode Code>
class SlotDoubleDownEventHandler : public SlotEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        SlotEventHandler::inject(injector);
        SlotDoubleDownModel = injector.get<ISlotDoubleDownModel>();
        SlotBonusModel = injector.get<ISlotBonusModel>();
    }
    void Execute() override;

    std::shared_ptr<ISlotDoubleDownModel> SlotDoubleDownModel;
    std::shared_ptr<ISlotBonusModel> SlotBonusModel;
};

using SlotBonusDoubleDownEventHandler =
    SlotDoubleDownEventHandler<protocol::SlotEventCode::state_bonus_double_down>;
using SlotBonusDoubleDownStartEventHandler =
    SlotDoubleDownEventHandler<protocol::SlotEventCode::state_bonus_double_down_start>;
using SlotBonusDoubleDownResult1EventHandler =
    SlotDoubleDownEventHandler<protocol::SlotEventCode::state_bonus_double_down_result1>;
using SlotBonusDoubleDownResult2EventHandler =
    SlotDoubleDownEventHandler<protocol::SlotEventCode::state_bonus_double_down_result2>;
using SlotBonusDoubleDownResult3EventHandler =
    SlotDoubleDownEventHandler<protocol::SlotEventCode::state_bonus_double_down_result3>;
using SlotBonusDoubleDownEndEventHandler =
    SlotDoubleDownEventHandler<protocol::SlotEventCode::state_bonus_double_down_end>;

}  // namespace quorva::games::slots
