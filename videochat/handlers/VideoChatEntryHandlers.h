#pragma once

#include <memory>

#include "common/models/ICountDownClockModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "videochat/handlers/VideoChatHandler.h"
#include "videochat/models/MCUserModel.h"
#include "videochat/models/VideoChatModel.h"
#include "videochat/models/VideoChatUserModel.h"
#include "videochat/statemachine/IVideoChatStateMachine.h"

namespace quorva::videochat {

// 101 UserStatus: asks for the player's own video chat user; a good reply
// stores it (key 102) and asks for the room's status.
class VideoChatUserHandler : public VideoChatHandler {
  public:
    void inject(ioc::Injector& injector) {
        VideoChatHandler::inject(injector);
        videoChatUserModel = injector.get<IVideoChatUserModel>();
    }
    void Execute() override;

    std::shared_ptr<IVideoChatUserModel> videoChatUserModel;
};

// 100 Status: the stage (keys 100, 101, 103, 104) and the host list (106);
// a good reply fills the models, builds the stage machine and starts the
// room's screens.
class VideoChatStatusHandler : public VideoChatHandler {
  public:
    void inject(ioc::Injector& injector);
    void Execute() override;

    std::shared_ptr<IVideoChatModel> videoChatModel;
    std::shared_ptr<IMCUserModel> mcUserModel;
    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;
    std::shared_ptr<common::ICountDownClockModel> countDownClockModel;
    std::shared_ptr<IVideoChatStateMachine> SM;

  private:
    void apply(const protocol::Response& reply);
};

}  // namespace quorva::videochat
