#pragma once

#include "platform/fsm/EnumNames.h"

// The bank's life cycle. A trigger's name is the event key of the command
// doing the work of the state it leads into.
// clang-format off
#define QUORVA_BANK_STATES(X) \
    X(initialize)             \
    X(asset_loading)          \
    X(status)                 \
    X(show)                   \
    X(transfer)               \
    X(waiting)                \
    X(error)

#define QUORVA_BANK_TRIGGERS(X) \
    X(state_initialize)         \
    X(state_asset_loading)      \
    X(state_status)             \
    X(state_show)               \
    X(state_transfer)           \
    X(state_waiting)            \
    X(state_error)
// clang-format on

QUORVA_FSM_ENUM(quorva::economy, BankStates, QUORVA_BANK_STATES)
QUORVA_FSM_ENUM(quorva::economy, BankTrigger, QUORVA_BANK_TRIGGERS)
