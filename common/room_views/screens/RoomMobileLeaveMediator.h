#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "common/room_views/screens/RoomMobileLeaveView.h"
#include "common/rooms/RoomStateMachine.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// Keeps the title bar on the current room ("ROOM_UPDATE") and leaves the
// room at once from its button, whatever the room's state.
class RoomMobileLeaveMediator : public ioc::MediatorFor<RoomMobileLeaveView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<protocol::RoomItem> roomItem;
    std::shared_ptr<ISoundModel> soundModel;
    std::shared_ptr<IRoomStateMachine> RSM;
};

}  // namespace quorva::common
