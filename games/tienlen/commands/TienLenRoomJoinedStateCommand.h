#pragma once

#include <memory>

#include "common/rooms/RoomStateCommands.h"
#include "common/views/IViewModel.h"

namespace quorva::games::tienlen {

// "room_state_joined": the room base's joined steps, a log line, then
// "change_view" with the active layout, which puts up the table screens.
class TienLenRoomJoinedStateCommand : public common::RoomJoinedStateCommand {
  public:
    void inject(ioc::Injector& injector) {
        RoomJoinedStateCommand::inject(injector);
        gameViewModel = injector.get<common::IViewModel>();
    }
    void execute() override;

    std::shared_ptr<common::IViewModel> gameViewModel;
};

}  // namespace quorva::games::tienlen
