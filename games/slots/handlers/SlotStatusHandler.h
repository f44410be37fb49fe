#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "common/views/IViewModel.h"
#include "games/slots/handlers/SlotHandler.h"
#include "games/slots/handlers/SlotStatusRoad.h"
#include "games/slots/models/SlotBonusCardModel.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotDoubleDownModel.h"
#include "games/slots/models/SlotLineModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotProgressiveModel.h"
#include "games/slots/models/SlotReelModel.h"
#include "games/slots/models/SlotStateModel.h"
#include "games/slots/models/SlotUserModel.h"
#include "games/slots/models/SlotVisibleReelModel.h"

namespace quorva::games::slots {

// 100 with a machine id (empty: the player's own): takes the game screens
// down behind the waiting screen and asks for the machine's snapshot; a good
// reply fills every model, the state last, then rebuilds the screens.
class SlotStatusHandler : public SlotHandler {
  public:
    void inject(ioc::Injector& injector);
    void Execute() override;

    std::shared_ptr<ISlotStateModel> SlotStateModel;
    std::shared_ptr<ISlotModel> SlotModel;
    std::shared_ptr<ISlotVisibleReelModel> SlotVisibleReelModel;
    std::shared_ptr<ISlotBonusCardModel> SlotBonusCardModel;
    std::shared_ptr<ISlotProgressiveModel> SlotProgressiveModel;
    std::shared_ptr<ISlotLineModel> SlotLineModel;
    std::shared_ptr<ISlotReelModel> SlotReelModel;
    std::shared_ptr<ISlotUserModel> SlotUserModel;
    std::shared_ptr<common::IViewModel> gameViewModel;
    std::shared_ptr<ISlotBonusModel> SlotBonusModel;
    std::shared_ptr<ISlotDoubleDownModel> SlotDoubleDownModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<SlotStatusRoad> road;

  private:
    void request();
    void apply(const protocol::Response& reply);
    void failed(const std::string& serverText);
};

}  // namespace quorva::games::slots
