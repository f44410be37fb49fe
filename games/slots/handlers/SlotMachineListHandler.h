#pragma once

#include <memory>

#include "games/slots/handlers/SlotHandler.h"
#include "games/slots/models/SlotMachineListModel.h"

namespace quorva::games::slots {

// 103: empties the list and asks for the room's machines; each good reply
// replaces the list, so late replies never show a machine twice.
class SlotMachineListHandler : public SlotHandler {
  public:
    void inject(ioc::Injector& injector) {
        SlotHandler::inject(injector);
        SlotMachineListModel = injector.get<ISlotMachineListModel>();
    }
    void Execute() override;

    std::shared_ptr<ISlotMachineListModel> SlotMachineListModel;
};

}  // namespace quorva::games::slots
