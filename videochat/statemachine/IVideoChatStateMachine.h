#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/fsm/StateMachine.h"
#include "protocol/videochat/VideoChatItems.h"
#include "videochat/statemachine/VideoChatStates.h"

namespace quorva::videochat {

using VideoChatMachine = fsm::StateMachine<VideoChatStates, VideoChatTrigger>;

// The triggers' names that the machine dispatches with data.
struct VideoChatTriggerEvent {
    static constexpr ioc::Key<protocol::videochat::WebcamItem> WEBCAM_START{"state_webcam_start"};
    static constexpr ioc::Key<std::string> UPDATE_MC_USER{"action_update_mc_user"};
    static constexpr ioc::Key<protocol::videochat::WebcamItem> UPDATE_WEBCAM{
        "action_update_webcam"};
    static constexpr ioc::Key<protocol::videochat::VideoChatGiftItem> GIFT_TO_SINGER{
        "action_gift_to_singer"};
};

// The stage machine of one video chat room: none until the first status
// reply builds it from the server's stage state; every later one replaces it.
class IVideoChatStateMachine {
  public:
    virtual ~IVideoChatStateMachine() = default;

    // The current machine; none before the first InitializeState.
    virtual VideoChatMachine* States() = 0;
    virtual void States(std::shared_ptr<VideoChatMachine> machine) = 0;
    virtual void StateFire(VideoChatTrigger trigger) = 0;
    // A fresh machine in the state the server numbers (0..4; else initialize).
    virtual void InitializeState(std::int32_t state) = 0;
    virtual void UpdateMcUser(const std::string& userKey) = 0;
    virtual void UpdateWebcam(const protocol::videochat::WebcamItem& webcamItem) = 0;
    virtual void StartWebcam(const protocol::videochat::WebcamItem& webcamItem) = 0;
    virtual void GiftToSinger(const protocol::videochat::VideoChatGiftItem& gitItem) = 0;
};

}  // namespace quorva::videochat
