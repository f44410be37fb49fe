#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

// Triggers of the application's life cycle. A trigger's name is the event key
// the machine dispatches for it ("state_login").
// clang-format off
#define QUORVA_MAIN_TRIGGERS(X)        \
    X(state_initialize)                \
    X(state_load_config)               \
    X(state_load_config_success)       \
    X(state_load_config_fail)          \
    X(state_load_asset_config)         \
    X(state_load_asset_config_success) \
    X(state_load_asset)                \
    X(state_load_asset_success)        \
    X(state_connect)                   \
    X(state_connect_waiting)           \
    X(state_connect_success)           \
    X(state_connect_fail)              \
    X(state_login)                     \
    X(state_login_social)              \
    X(state_login_waiting)             \
    X(state_login_success)             \
    X(state_login_error)               \
    X(state_register)                  \
    X(state_update_username)           \
    X(state_update_username_waiting)   \
    X(state_update_username_success)   \
    X(state_update_username_fail)      \
    X(state_load_module_list)          \
    X(state_ready)                     \
    X(state_logout)                    \
    X(state_logout_success)            \
    X(state_disconnected)              \
    X(state_error)                     \
    X(action_disconnect)               \
    X(action_login)                    \
    X(action_logout)                   \
    X(action_state_change)             \
    X(action_reconnect)                \
    X(action_load_default_context)     \
    X(action_load_context)             \
    X(action_update_profile)           \
    X(action_user_log)                 \
    X(action_user_info)                \
    X(action_user_coin)                \
    X(action_update_password)          \
    X(event_register_view)             \
    X(event_register_module)           \
    X(event_load_config_completed)     \
    X(event_load_asset_bundle)
// clang-format on

QUORVA_FSM_ENUM(quorva::common, MainTrigger, QUORVA_MAIN_TRIGGERS)
