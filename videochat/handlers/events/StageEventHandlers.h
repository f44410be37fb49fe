#pragma once

#include <memory>

#include "common/models/ICountDownClockModel.h"
#include "common/models/IMainUserModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "videochat/handlers/VideoChatHandler.h"
#include "videochat/models/MCUserModel.h"
#include "videochat/models/VideoChatModel.h"
#include "videochat/models/VideoChatUserModel.h"
#include "videochat/statemachine/IVideoChatStateMachine.h"

namespace quorva::videochat {

// Base of the server's stage events: acts only on an Event, which every
// handler reads whole before it changes anything.
class StageEventHandler : public VideoChatHandler {
  public:
    void inject(ioc::Injector& injector);
    void Execute() final;

    std::shared_ptr<IVideoChatStateMachine> SM;
    std::shared_ptr<IVideoChatModel> videoChatModel;
    std::shared_ptr<IVideoChatUserModel> videoChatUserModel;
    std::shared_ptr<IMCUserModel> mcUserModel;
    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;
    std::shared_ptr<common::ICountDownClockModel> countDownClockModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;

  protected:
    virtual void handle(const protocol::Event& event) = 0;
    // 161 to 163: the setting (100), the stage (101) and the start time (104).
    struct Stage {
        protocol::videochat::VideoChatSettingItem setting;
        protocol::videochat::WebcamItem webcam;
        std::int32_t startTime = 0;
    };
    std::optional<Stage> readStage(VideoChatDecode& decode, std::string_view handler) const;
    void applyStage(const Stage& stage) const;
};

#define QUORVA_STAGE_EVENT_HANDLER(Name)                    \
    class Name : public StageEventHandler {                 \
      protected:                                            \
        void handle(const protocol::Event& event) override; \
    };

// 160 Waiting: nobody on stage.
QUORVA_STAGE_EVENT_HANDLER(WaitingEventHandler)
// 161 WebcamWaiting (100, 101, 104): the server waits for the next singer.
QUORVA_STAGE_EVENT_HANDLER(WebcamWaitingEventHandler)
// 162 WebcamStart (100, 101, 104): a singer is on stage.
QUORVA_STAGE_EVENT_HANDLER(WebcamStartEventHandler)
// 163 WebcamStop (100, 101, 104, 102): the broadcast ended; the player named
// in 102 gets that credit.
QUORVA_STAGE_EVENT_HANDLER(WebcamStopEventHandler)
// 164 RaiseDropHand (102 a UserItem): a room user's hand.
QUORVA_STAGE_EVENT_HANDLER(RaiseDropHandEventHandler)
// 165 UpdateMc (105 a McItem): the same event adds and removes a host.
QUORVA_STAGE_EVENT_HANDLER(UpdateMcEventHandler)
// 166 UpdateTimer (105 the setting, 30 a text): the new time limit.
QUORVA_STAGE_EVENT_HANDLER(UpdateTimerEventHandler)
// 167 UpdateWebcam (101): the singer switched camera or microphone.
QUORVA_STAGE_EVENT_HANDLER(UpdateWebcamEventHandler)
// 168 Gift (102, 101, 107): the grown pot and the gift to show.
QUORVA_STAGE_EVENT_HANDLER(GiftEventHandler)

#undef QUORVA_STAGE_EVENT_HANDLER

}  // namespace quorva::videochat
