#pragma once

#include "platform/fsm/EnumNames.h"
#include "platform/ioc/EventKey.h"

// The stage life cycle of a video chat room. A state's number is also that
// of the trigger that enters it; a trigger's name is its event key.
// clang-format off
#define QUORVA_VIDEO_CHAT_STATES(X) \
    X(initialize)                   \
    X(waiting)                      \
    X(webcam_start)                 \
    X(webcam_start_success)         \
    X(webcam_stop)                  \
    X(webcam_stop_success)          \
    X(webcam_waiting)               \
    X(error)

#define QUORVA_VIDEO_CHAT_TRIGGERS(X)  \
    X(state_initialize)                \
    X(state_waiting)                   \
    X(state_webcam_start)              \
    X(state_webcam_success)            \
    X(state_webcam_stop)               \
    X(state_webcam_stop_success)       \
    X(state_webcam_waiting)            \
    X(state_error)                     \
    X(action_state_change)             \
    X(action_raise_drop_hand)          \
    X(action_update_mc_user)           \
    X(action_update_webcam)            \
    X(action_update_webcam_success)    \
    X(action_gift_to_singer)
// clang-format on

QUORVA_FSM_ENUM(quorva::videochat, VideoChatStates, QUORVA_VIDEO_CHAT_STATES)
QUORVA_FSM_ENUM(quorva::videochat, VideoChatTrigger, QUORVA_VIDEO_CHAT_TRIGGERS)

namespace quorva::videochat {

// What the stage machine announces besides its triggers' names.
struct VideoChatStateEvent {
    // The state just entered by a state trigger (never by an action).
    static constexpr ioc::Key<VideoChatStates> STATE_CHANGE{"action_state_change"};
};

}  // namespace quorva::videochat
