#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "common/views/ViewModel.h"
#include "games/slots/models/SlotMachineListModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotStateModel.h"
#include "games/slots/views/MobileSlotMachineList/MobileSlotMachineListView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// The machine list's mediator: asks for the list (103) as it opens, reloads
// the rows when it arrives, removes the list on close and on a pick, and
// asks for the picked machine's status (100 with its id).
class MobileSlotMachineMediator : public ioc::MediatorFor<MobileSlotMachineListView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<ISlotMachineListModel> slotMachineListModel;
    std::shared_ptr<ISlotModel> slotModel;
    std::shared_ptr<ISlotStateModel> stateModel;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
    std::shared_ptr<common::IViewModel> gameViewModel;

  private:
    void removeList();
};

}  // namespace quorva::games::slots
