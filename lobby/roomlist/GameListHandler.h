#pragma once

#include <memory>

#include "common/service/ServiceHandler.h"
#include "lobby/roomlist/IRoomListStateMachine.h"
#include "lobby/roomlist/IRoomTypeModel.h"

namespace quorva::lobby {

// 47: asks for the games; the reply's Payload 35 (a JSON list of GameItem)
// fills the game-type model in one addition. Whatever the reply, the
// machine then moves on to state_get_game_list_success.
class GameListHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        RSM = injector.get<IRoomListStateMachine>();
        roomTypeModel = injector.get<IRoomTypeModel>();
    }
    void Execute() override;

    std::shared_ptr<IRoomListStateMachine> RSM;
    std::shared_ptr<IRoomTypeModel> roomTypeModel;
};

}  // namespace quorva::lobby
