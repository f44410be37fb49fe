#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "common/views/IViewModel.h"
#include "games/slots/layouts/desktop/SlotGameView.h"
#include "games/slots/models/SlotStateModel.h"
#include "games/slots/models/SlotVisibleReelModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// Turns the desktop screen's presses into the buy-in, spin (104) and the
// active variant's screens; passes it the state and player updates.
class SlotGameMediator : public ioc::MediatorFor<SlotGameView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;
    void OnAction(std::string_view action, const std::any& data);

    std::shared_ptr<ISlotUserModel> slotUserModel;
    std::shared_ptr<ISlotStateModel> slotStateModel;
    std::shared_ptr<ISlotVisibleReelModel> visibleReelModel;
    std::shared_ptr<ISlotModel> slotModel;
    std::shared_ptr<common::IViewModel> gameViewModel;

  private:
    void prefab(bool add, const std::string& name);
};

}  // namespace quorva::games::slots
