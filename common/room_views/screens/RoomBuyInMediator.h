#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "common/room_views/screens/RoomBuyInView.h"
#include "common/rooms/RoomModels.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// Opens the desktop buy-in dialog: asks for the bank (72), refills on
// "bank_update" and sends Buy as 71 with a whole amount clamped like the
// phone dialog's (the bank, the room's limits and the table credit); an
// amount of 0 closes the dialog unsent. A refused buy-in shows its text and
// the dialog stays.
class RoomBuyInMediator : public ioc::MediatorFor<RoomBuyInView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IBankModel> bankModel;
    std::shared_ptr<protocol::RoomItem> roomItem;
    std::shared_ptr<IRoomBuyInModel> roomBuyInModel;

  private:
    void onBuyIn(float position);
};

}  // namespace quorva::common
