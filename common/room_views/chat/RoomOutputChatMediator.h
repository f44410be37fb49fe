#pragma once

#include <memory>

#include "common/room_views/chat/RoomOutputChatView.h"
#include "common/rooms/RoomStateMachine.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// Feeds the desktop list from "room_chat". A press on a line sends nothing:
// it is only logged, so another player's text is never sent as the player's.
class RoomOutputChatMediator : public ioc::MediatorFor<RoomOutputChatView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    void onChatClick(const protocol::ChatItem& item);
    void onRoomChat(const protocol::ChatItem& item);

    std::shared_ptr<IRoomStateMachine> roomStateMachine;
};

}  // namespace quorva::common
