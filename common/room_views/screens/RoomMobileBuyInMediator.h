#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "common/models/SoundModel.h"
#include "common/room_views/screens/RoomMobileBuyInView.h"
#include "common/rooms/RoomModels.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// Opens the buy-in dialog on the room: hands it the room, the bank and the
// buy-in model, asks for the bank (72) and sends Buy as 71 capped at the bank;
// closes it on Close, a Buy of 0 or less and a refused buy-in.
class RoomMobileBuyInMediator : public ioc::MediatorFor<RoomMobileBuyInView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IBankModel> bankModel;
    std::shared_ptr<protocol::RoomItem> roomItem;
    std::shared_ptr<ISoundModel> roomSoundModel;
    std::shared_ptr<IRoomBuyInModel> roomBuyInModel;

  private:
    void onClose();
    void onBuyIn(const ioc::Event& event);
    void bankUpdate(const ioc::Event& event);
};

}  // namespace quorva::common
