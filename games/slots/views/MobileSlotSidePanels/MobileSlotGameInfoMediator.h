#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "common/views/ViewModel.h"
#include "games/slots/views/MobileSlotSidePanels/MobileSlotGameInfoView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// The information panel's mediator: closing shows the room's bottom bar and
// leave button again and removes "SlotInfoPrefab".
class MobileSlotGameInfoMediator : public ioc::MediatorFor<MobileSlotGameInfoView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IViewModel> GameViewModel;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
};

}  // namespace quorva::games::slots
