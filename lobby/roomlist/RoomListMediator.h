#pragma once

#include <memory>

#include "common/crosscontext/IRoomListModel.h"
#include "common/views/IViewModel.h"
#include "lobby/roomlist/IRoomListStateMachine.h"
#include "lobby/roomlist/RoomListView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Shows the room-list model's rooms on the desktop room screen; a tapped room is joined and the
// screen closes (the machine ignores a join while it fetches a list); close closes it.
class RoomListMediator : public ioc::MediatorFor<RoomListView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    void join(const protocol::RoomItem& room);
    void close();

    std::shared_ptr<common::IRoomListModel> roomListModel;
    std::shared_ptr<IRoomListStateMachine> stateMachine;
    std::shared_ptr<common::IViewModel> viewModel;
};

}  // namespace quorva::lobby
