#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

// States of the application's life cycle; `register_` is named "register".
// clang-format off
#define QUORVA_MAIN_STATES(X)    \
    X(initialize)                \
    X(load_config)               \
    X(load_config_success)       \
    X(load_config_fail)          \
    X(load_asset_config)         \
    X(load_asset_config_success) \
    X(load_asset)                \
    X(load_asset_success)        \
    X(connect)                   \
    X(connect_waiting)           \
    X(connect_success)           \
    X(connect_fail)              \
    X(load_module_list)          \
    X(login)                     \
    X(login_social)              \
    X(login_waiting)             \
    X(login_success)             \
    X(login_error)               \
    X(register_)                 \
    X(update_username)           \
    X(update_username_waiting)   \
    X(update_username_success)   \
    X(update_username_fail)      \
    X(ready)                     \
    X(logout)                    \
    X(logout_success)            \
    X(disconnected)              \
    X(error)
// clang-format on

QUORVA_FSM_ENUM(quorva::common, MainStates, QUORVA_MAIN_STATES)
