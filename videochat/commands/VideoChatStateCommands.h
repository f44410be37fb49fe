#pragma once

#include <memory>

#include "common/models/ICountDownClockModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"
#include "videochat/statemachine/IVideoChatStateMachine.h"

namespace quorva::videochat {

// Base of the stage's state and action commands: the stage machine.
class VideoChatCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { SM = injector.get<IVideoChatStateMachine>(); }

    std::shared_ptr<IVideoChatStateMachine> SM;
};

// Base of the state commands that drive the room clock ("game_clock").
class VideoChatClockCommand : public VideoChatCommand {
  public:
    void inject(ioc::Injector& injector);

    std::shared_ptr<common::ICountDownClockModel> countDownClockModel;
};

#define QUORVA_VIDEO_CHAT_COMMAND(Name, Base) \
    class Name : public Base {                \
      public:                                 \
        void execute() override;              \
    };

// "state_initialize": fires state_waiting.
QUORVA_VIDEO_CHAT_COMMAND(VideoChatInitializeStateCommand, VideoChatCommand)
// "state_waiting": a log line.
QUORVA_VIDEO_CHAT_COMMAND(VideoChatWaitingStateCommand, VideoChatCommand)
// "state_webcam_start": sends 103 with the WebcamItem.
QUORVA_VIDEO_CHAT_COMMAND(VideoChatWebcamStartStateCommand, VideoChatCommand)
// "state_webcam_success": the room clock counts from its start time.
QUORVA_VIDEO_CHAT_COMMAND(VideoChatWebcamSuccessStateCommand, VideoChatClockCommand)
// "state_webcam_stop": sends 104.
QUORVA_VIDEO_CHAT_COMMAND(VideoChatWebcamStopStateCommand, VideoChatCommand)
// "state_webcam_stop_success": the room clock stops.
QUORVA_VIDEO_CHAT_COMMAND(VideoChatWebcamStopSuccessStateCommand, VideoChatClockCommand)
// "state_webcam_waiting": the room clock counts from its start time.
QUORVA_VIDEO_CHAT_COMMAND(VideoChatWebcamWaitingStateCommand, VideoChatClockCommand)
// "state_error": a log line.
QUORVA_VIDEO_CHAT_COMMAND(VideoChatErrorStateCommand, VideoChatCommand)
// "action_raise_drop_hand": sends 105.
QUORVA_VIDEO_CHAT_COMMAND(VideoChatRaiseDropHandCommand, VideoChatCommand)
// "action_update_mc_user": sends 106 with the user name (none if not a text).
QUORVA_VIDEO_CHAT_COMMAND(VideoChatUpdateMCUserCommand, VideoChatCommand)
// "action_update_webcam": sends 109 with the WebcamItem.
QUORVA_VIDEO_CHAT_COMMAND(VideoChatUpdateWebcamCommand, VideoChatCommand)
// "action_gift_to_singer": sends 110 with the VideoChatGiftItem.
QUORVA_VIDEO_CHAT_COMMAND(VideoChatGiftToSingerCommand, VideoChatCommand)

#undef QUORVA_VIDEO_CHAT_COMMAND

}  // namespace quorva::videochat
