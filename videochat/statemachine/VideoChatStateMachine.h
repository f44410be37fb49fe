#pragma once

#include <memory>

#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"
#include "videochat/statemachine/IVideoChatStateMachine.h"

namespace quorva::videochat {

// The stage machine as one row table. Entering a state by its state trigger
// announces "action_state_change" and then the trigger's name (whose command
// does the state's work); a re-entry by an action dispatches only the
// action's name with its data. Triggers before the first InitializeState, and
// triggers the state does not take, change nothing but a log line.
class VideoChatStateMachine : public IVideoChatStateMachine {
  public:
    using WebcamItem = protocol::videochat::WebcamItem;
    using GiftItem = protocol::videochat::VideoChatGiftItem;

    void inject(ioc::Injector& injector) { Dispatcher = injector.get<ioc::EventDispatcher>(); }

    VideoChatMachine* States() override { return states_.get(); }
    void States(std::shared_ptr<VideoChatMachine> machine) override {
        states_ = std::move(machine);
    }
    void StateFire(VideoChatTrigger trigger) override;
    void InitializeState(std::int32_t state) override;
    void UpdateMcUser(const std::string& userKey) override;
    void UpdateWebcam(const WebcamItem& webcamItem) override;
    void StartWebcam(const WebcamItem& webcamItem) override;
    void GiftToSinger(const GiftItem& gitItem) override;

    // The state the server's stage number stands for.
    static VideoChatStates FromServer(std::int32_t state);

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;

  private:
    using Transition = VideoChatMachine::TransitionType;

    // The machine to fire on, or none (with a log line naming the trigger).
    VideoChatMachine* ready(VideoChatTrigger trigger, const char* operation);

    void StateChanged(const Transition& transition);
    void OnStartWebcam(const WebcamItem& item);
    void OnRaiseDropHand();
    void OnUpdateMcUser(const std::string& userKey);
    void OnUpdateWebcam(const WebcamItem& item);
    void OnUpdateWebcamSuccess();
    void OnGiftToSinger(const GiftItem& item);

    std::shared_ptr<VideoChatMachine> states_;
    fsm::TriggerWithParameter<VideoChatTrigger, std::string> _updateMcUserTrigger{
        VideoChatTrigger::action_update_mc_user};
    fsm::TriggerWithParameter<VideoChatTrigger, WebcamItem> _updateWebcamTrigger{
        VideoChatTrigger::action_update_webcam};
    fsm::TriggerWithParameter<VideoChatTrigger, WebcamItem> _startWebcamTrigger{
        VideoChatTrigger::state_webcam_start};
    fsm::TriggerWithParameter<VideoChatTrigger, GiftItem> _giftToSingerTrigger{
        VideoChatTrigger::action_gift_to_singer};
};

}  // namespace quorva::videochat
