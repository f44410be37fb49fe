#pragma once

#include <memory>

#include "common/service/ServiceHandler.h"
#include "lobby/roomlist/IRoomListStateMachine.h"

namespace quorva::lobby {

// 60: creates a room from a RoomItem behind the waiting screen. A refusal
// raises "error_message" and a message box with the server's text; a success
// joins the RoomItem 60 the server returns. The waiting screen goes after
// either reply.
class CreateRoomHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        stateMachine = injector.get<IRoomListStateMachine>();
    }
    void Execute() override;

    std::shared_ptr<IRoomListStateMachine> stateMachine;

  private:
    void request(const protocol::RoomItem& room);
    void replied(const protocol::Response& reply);
};

}  // namespace quorva::lobby
