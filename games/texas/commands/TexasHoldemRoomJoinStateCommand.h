#pragma once

#include <memory>

#include "common/rooms/RoomStateCommands.h"
#include "common/views/IViewModel.h"

namespace quorva::games::texas {

// "room_state_joined": the room base's joined steps, then "change_view" with
// the active variant, which adds the table screens.
class TexasHoldemRoomJoinStateCommand : public common::RoomJoinedStateCommand {
  public:
    void inject(ioc::Injector& injector) {
        common::RoomJoinedStateCommand::inject(injector);
        viewModel = injector.tryGet<common::IViewModel>();
    }
    void execute() override;

    std::shared_ptr<common::IViewModel> viewModel;
};

}  // namespace quorva::games::texas
