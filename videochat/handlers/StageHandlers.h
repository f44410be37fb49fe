#pragma once

#include <memory>

#include "videochat/handlers/VideoChatHandler.h"
#include "videochat/models/VideoChatUserModel.h"
#include "videochat/statemachine/IVideoChatStateMachine.h"

namespace quorva::videochat {

// Base of the stage operations: the request is the operation's own keys on
// top of 0 and 64; the reply goes to `reply`.
class StageHandler : public VideoChatHandler {
  public:
    void inject(ioc::Injector& injector) {
        VideoChatHandler::inject(injector);
        SM = injector.get<IVideoChatStateMachine>();
    }
    void Execute() final;

    std::shared_ptr<IVideoChatStateMachine> SM;

  protected:
    virtual protocol::VideoChatOperationCode code() const = 0;
    // Adds the operation's keys; false sends nothing.
    virtual bool build(protocol::RequestBuilder&) { return true; }
    virtual void reply(const protocol::Response&) {}
};

// 103 StartWebcam (101 the JSON of the WebcamItem): 0 takes the stage,
// anything else is the error state with the server's text as a toast.
class StartWebcamHandler : public StageHandler {
  protected:
    protocol::VideoChatOperationCode code() const override;
    bool build(protocol::RequestBuilder& request) override;
    void reply(const protocol::Response& response) override;
};

// 104 StopWebcam: any reply goes back to waiting (refused while stopping).
class StopWebcamHandler : public StageHandler {
  protected:
    protocol::VideoChatOperationCode code() const override;
    void reply(const protocol::Response& response) override;
};

// 105 RaiseDropHand: the result arrives as event 164.
class RaiseDropHandHandler : public StageHandler {
  protected:
    protocol::VideoChatOperationCode code() const override;
};

// 106 UpdateMcUser (31 a user name the name rules accept): any reply shows
// the server's text; the change arrives as event 165.
class UpdateMCUserHandler : public StageHandler {
  protected:
    protocol::VideoChatOperationCode code() const override;
    bool build(protocol::RequestBuilder& request) override;
    void reply(const protocol::Response& response) override;
};

// 107 SettingTimer: the new limit arrives as event 166.
class SettingTimerHandler : public StageHandler {
  protected:
    protocol::VideoChatOperationCode code() const override;
};

// 108 ForceLeaveRoom (31 the text typed): any reply shows the server's text.
class ForceLeaveRoomHandler : public StageHandler {
  protected:
    protocol::VideoChatOperationCode code() const override;
    bool build(protocol::RequestBuilder& request) override;
    void reply(const protocol::Response& response) override;
};

// 109 UpdateWebcam (101 the JSON of the WebcamItem), under the waiting
// screen; the change arrives as event 167.
class UpdateWebcamHandler : public StageHandler {
  protected:
    protocol::VideoChatOperationCode code() const override;
    bool build(protocol::RequestBuilder& request) override;
    void reply(const protocol::Response& response) override;
};

// 110 GiftToSinger (105 the JSON of the gift): a good reply carries the
// sender's new credit (102).
class GiftToSingerHandler : public StageHandler {
  public:
    void inject(ioc::Injector& injector) {
        StageHandler::inject(injector);
        videoChatUserModel = injector.get<IVideoChatUserModel>();
    }

    std::shared_ptr<IVideoChatUserModel> videoChatUserModel;

  protected:
    protocol::VideoChatOperationCode code() const override;
    bool build(protocol::RequestBuilder& request) override;
    void reply(const protocol::Response& response) override;
};

// Bound to no code: only logs.
class VideoChatUserItemUpdateHandler : public VideoChatHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::videochat
