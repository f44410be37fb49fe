#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "common/room_views/screens/RoomErrorView.h"
#include "common/rooms/RoomModels.h"
#include "common/rooms/RoomStateMachine.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// Shows the room's error text and removes the dialog on OK; the room stays in
// its state, unless that is room_error, where OK ends the room.
class RoomErrorMediator : public ioc::MediatorFor<RoomErrorView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IViewModel> gameViewModel;
    std::shared_ptr<IRoomErrorModel> roomErrorModel;
    std::shared_ptr<ISoundModel> roomSoundModel;
    std::shared_ptr<IRoomStateMachine> roomStateMachine;
};

}  // namespace quorva::common
