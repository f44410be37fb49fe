#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "common/models/SpineModel.h"
#include "common/views/IViewModel.h"
#include "games/slots/views/MobileSlotGame/MobileSlotGameView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// The slot screen's mediator: hands the view its models, follows the game
// state, the free spins, the credit and the early stops, and turns the view's
// actions into the spin request, the buy-in dialog and the room's screens.
class MobileSlotGameMediator : public ioc::MediatorFor<MobileSlotGameView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<ISlotModel> slotModel;
    std::shared_ptr<ISlotUserModel> slotUserModel;
    std::shared_ptr<ISlotStateModel> slotStateModel;
    std::shared_ptr<ISlotBonusModel> slotBonusModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IViewModel> gameViewModel;
    std::shared_ptr<common::ISpineModel> spineModel;

  private:
    void OnAction(std::string_view action, const std::any& data);
    void prefab(bool add, const std::string& name);
    bool stopAllowed() const;
};

}  // namespace quorva::games::slots
