#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/models/ICountDownClockModel.h"
#include "common/models/IMainUserModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "videochat/statemachine/IVideoChatStateMachine.h"
#include "videochat/views/webcam/WebcamView.h"

namespace quorva::videochat {

// Fills the stage view from the room, turns its events into stage-machine
// operations and message boxes, and tells it every stage change, the
// singer's confirmed update and the room clock. Removal ends the call.
class WebcamMediator : public ioc::MediatorFor<WebcamView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IVideoChatStateMachine> SM;
    std::shared_ptr<protocol::RoomItem> RoomItem;
    std::shared_ptr<IVideoChatModel> videoChatModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ICountDownClockModel> countDownClockModel;
    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<IMCUserModel> mcUserModel;
    std::shared_ptr<videocall::ICallFactory> callFactory;
    std::shared_ptr<permissions::IPermissions> permissions;
    std::shared_ptr<settings::IKeyValueStore> deviceSettings;

  private:
    void fill();
    VideoChatStates current() const;
};

}  // namespace quorva::videochat
