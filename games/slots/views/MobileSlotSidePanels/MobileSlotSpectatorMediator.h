#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "common/views/ViewModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/views/MobileSlotSidePanels/MobileSlotSpectatorView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// The spectator banner's mediator: its return asks for the status of the
// player's own machine (100 with "").
class MobileSlotSpectatorMediator : public ioc::MediatorFor<MobileSlotSpectatorView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<ISlotModel> slotModel;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
    std::shared_ptr<common::IViewModel> gameViewModel;
};

}  // namespace quorva::games::slots
