#pragma once

#include <memory>

#include "common/crosscontext/IRoomListModel.h"
#include "common/service/ServiceHandler.h"
#include "lobby/roomlist/IRoomListStateMachine.h"

namespace quorva::lobby {

// 66: asks for the rooms of a GameItem. The reply comes in parts, each a
// JSON list of RoomItem under RoomListPart 61, appended in arrival order;
// Text 46 = "1" marks the last, which fires state_show_room_list. A refusal
// fires state_error. An unreadable part counts as empty, a bad entry is
// dropped; both logged.
class RoomListHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        sm = injector.get<IRoomListStateMachine>();
        roomListModel = injector.get<common::IRoomListModel>();
    }
    void Execute() override;

    std::shared_ptr<IRoomListStateMachine> sm;
    std::shared_ptr<common::IRoomListModel> roomListModel;

  private:
    void request(const protocol::GameItem& game);
    void part(const protocol::Response& reply);
};

}  // namespace quorva::lobby
