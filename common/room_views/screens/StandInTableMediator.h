#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "common/room_views/screens/IStandInTableCredit.h"
#include "common/room_views/screens/StandInTableView.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// Stand-in table's mediator: adds the room's bottom bar and title bar when it
// registers, shows the room, bank and credit again after every buy-in, and
// raises "show_buyin" with the credit from the Buy-in button.
class StandInTableMediator : public ioc::MediatorFor<StandInTableView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<protocol::RoomItem> roomItem;
    std::shared_ptr<IBankModel> bankModel;
    std::shared_ptr<IStandInTableCredit> credit;
    std::shared_ptr<IViewModel> viewModel;

  private:
    void refresh();
    void addScreen(std::string_view name);
};

}  // namespace quorva::common
