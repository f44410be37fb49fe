#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "games/slots/layouts/desktop/SlotDoubleDownView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// Sends the desktop gamble's calls (110) and collect (107); redraws it on
// each bonus or gamble update and frees its buttons on the next state or a
// refusal.
class SlotDoubleDownMediator : public ioc::MediatorFor<SlotDoubleDownView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;
    void OnAction(std::string_view action, const std::any& data);

    std::shared_ptr<ISlotDoubleDownModel> slotDoubleDownModel;
    std::shared_ptr<ISlotBonusModel> slotBonusModel;
};

}  // namespace quorva::games::slots
