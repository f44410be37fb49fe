#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

// A module's loading life cycle. A trigger's name is its event key.
// clang-format off
#define QUORVA_MODULE_STATES(X)  \
    X(initialize)                \
    X(load_asset_config)         \
    X(load_asset_config_success) \
    X(load_asset)                \
    X(load_asset_success)        \
    X(module_error)

#define QUORVA_MODULE_TRIGGERS(X)             \
    X(module_state_initialize)                \
    X(module_state_load_asset_config)         \
    X(module_state_load_asset_config_success) \
    X(module_state_load_asset)                \
    X(module_state_load_asset_success)        \
    X(module_state_error)
// clang-format on

QUORVA_FSM_ENUM(quorva::common, ModuleStates, QUORVA_MODULE_STATES)
QUORVA_FSM_ENUM(quorva::common, ModuleTrigger, QUORVA_MODULE_TRIGGERS)
