#pragma once

#include <memory>

#include "games/slots/handlers/events/SlotEventHandler.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotHistoryModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotUserModel.h"
#include "games/slots/models/SlotVisibleReelModel.h"

// The spin results. Both add one history row made of the objects they read
// and set their state last; a malformed result is logged and dropped with
// every model untouched.
namespace quorva::games::slots {

// 162: the player, the machine, the spin, the window and the wins. A player
// without a key asks for the status of the own machine and reads nothing
// more.
class SlotShowEventHandler : public SlotEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        SlotEventHandler::inject(injector);
        SlotModel = injector.get<ISlotModel>();
        SlotUserModel = injector.get<ISlotUserModel>();
        SlotVisibleReelModel = injector.get<ISlotVisibleReelModel>();
        SlotHistoryModel = injector.get<ISlotHistoryModel>();
    }
    void Execute() override;

    std::shared_ptr<ISlotModel> SlotModel;
    std::shared_ptr<ISlotUserModel> SlotUserModel;
    std::shared_ptr<ISlotVisibleReelModel> SlotVisibleReelModel;
    std::shared_ptr<ISlotHistoryModel> SlotHistoryModel;
};

// 169: a free spin's window, wins, bonus and spin; the player and machine
// serve only the history row.
class SlotBonusShowEventHandler : public SlotEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        SlotEventHandler::inject(injector);
        SlotModel = injector.get<ISlotModel>();
        SlotVisibleReelModel = injector.get<ISlotVisibleReelModel>();
        SlotBonusModel = injector.get<ISlotBonusModel>();
        SlotHistoryModel = injector.get<ISlotHistoryModel>();
    }
    void Execute() override;

    std::shared_ptr<ISlotModel> SlotModel;
    std::shared_ptr<ISlotVisibleReelModel> SlotVisibleReelModel;
    std::shared_ptr<ISlotBonusModel> SlotBonusModel;
    std::shared_ptr<ISlotHistoryModel> SlotHistoryModel;
};

}  // namespace quorva::games::slots
