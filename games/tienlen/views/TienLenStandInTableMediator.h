#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "common/models/IMainUserModel.h"
#include "common/room_views/screens/StandInTableView.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::tienlen {

// Stand-in until the Tien Len phone table: on the common stand-in table it
// asks for the table's status (101) when it registers, as the table mediator
// will, and shows the room, the bank and the own seat's credit. The bottom
// bar and leave button come with "init_game". Goes with the stand-in table.
class TienLenStandInTableMediator : public ioc::MediatorFor<common::StandInTableView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<protocol::RoomItem> roomItem;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<ITienLenGameModel> gameModel;

  private:
    std::int64_t ownCredit() const;
    void refresh();
};

}  // namespace quorva::games::tienlen
