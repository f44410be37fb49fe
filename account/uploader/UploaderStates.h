#pragma once

#include "platform/fsm/EnumNames.h"

// clang-format off
#define QUORVA_UPLOADER_STATES(X) \
    X(initialize)

#define QUORVA_UPLOADER_TRIGGERS(X) \
    X(state_initialize)
// clang-format on

// The avatar upload module's flow: one state that re-enters itself.
QUORVA_FSM_ENUM(quorva::account, UploaderStates, QUORVA_UPLOADER_STATES)
QUORVA_FSM_ENUM(quorva::account, UploaderTrigger, QUORVA_UPLOADER_TRIGGERS)
