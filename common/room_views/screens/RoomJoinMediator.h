#pragma once

#include <memory>
#include <string>

#include "common/models/IMainUserModel.h"
#include "common/room_views/screens/RoomJoinView.h"
#include "common/rooms/RoomStateMachine.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// Joins the room from the join state: at once for a public room or the
// player's own private one, with the typed key otherwise. Logs the room's id
// and state, never its key nor the typed one.
class RoomJoinMediator : public ioc::MediatorFor<RoomJoinView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IRoomStateMachine> RSM;
    std::shared_ptr<protocol::RoomItem> RoomItem;
    std::shared_ptr<IMainUserModel> mainUserModel;

  private:
    void JoinRoom(const std::string& roomKey);
    void OnClickCancel();
    void Error(const ioc::Event& event);
    std::string state() const;
};

}  // namespace quorva::common
