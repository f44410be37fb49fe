#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "common/views/IViewModel.h"
#include "games/slots/layouts/desktop/SlotMachineListView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// Asks for the room's machines (103) each time the desktop list opens and
// reloads it when they arrive; the close removes the list, a join removes it
// and then asks for that machine's status (100 with its id).
class SlotMachineListMediator : public ioc::MediatorFor<SlotMachineListView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;
    void OnAction(std::string_view action, const std::any& data);

    std::shared_ptr<ISlotMachineListModel> slotMachineListModel;
    std::shared_ptr<common::IViewModel> gameViewModel;

  private:
    void removeList();
};

}  // namespace quorva::games::slots
