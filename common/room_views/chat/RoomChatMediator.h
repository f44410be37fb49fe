#pragma once

#include <memory>

#include "common/room_views/chat/RoomChatView.h"
#include "common/rooms/RoomStateMachine.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// Sends the desktop field's lines straight to the room's chat triggers:
// room lines through Chat, "!" lines through Chat_Public.
class RoomChatMediator : public ioc::MediatorFor<RoomChatView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    void roomChatClick(const protocol::ChatItem& item);
    void PublicChatClick(const protocol::ChatItem& item);

    std::shared_ptr<IRoomStateMachine> roomStateMachine;
};

}  // namespace quorva::common
