#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

namespace quorva::common {

// Triggers of the application's life cycle. A trigger's name is the event key
// the machine dispatches for it ("state_login").
enum class MainTrigger {
    state_initialize,
    state_load_config,
    state_load_config_success,
    state_load_config_fail,
    state_load_asset_config,
    state_load_asset_config_success,
    state_load_asset,
    state_load_asset_success,
    state_connect,
    state_connect_waiting,
    state_connect_success,
    state_connect_fail,
    state_login,
    state_login_social,
    state_login_waiting,
    state_login_success,
    state_login_error,
    state_register,
    state_update_username,
    state_update_username_waiting,
    state_update_username_success,
    state_update_username_fail,
    state_load_module_list,
    state_ready,
    state_logout,
    state_logout_success,
    state_disconnected,
    state_error,
    action_disconnect,
    action_login,
    action_logout,
    action_state_change,
    action_reconnect,
    action_load_default_context,
    action_load_context,
    action_update_profile,
    action_user_log,
    action_user_info,
    action_user_coin,
    action_update_password,
    event_register_view,
    event_register_module,
    event_load_config_completed,
    event_load_asset_bundle,
};

}  // namespace quorva::common

template <>
struct quorva::fsm::EnumNames<quorva::common::MainTrigger> {
    static constexpr std::array<std::string_view, 44> value{
        "state_initialize",
        "state_load_config",
        "state_load_config_success",
        "state_load_config_fail",
        "state_load_asset_config",
        "state_load_asset_config_success",
        "state_load_asset",
        "state_load_asset_success",
        "state_connect",
        "state_connect_waiting",
        "state_connect_success",
        "state_connect_fail",
        "state_login",
        "state_login_social",
        "state_login_waiting",
        "state_login_success",
        "state_login_error",
        "state_register",
        "state_update_username",
        "state_update_username_waiting",
        "state_update_username_success",
        "state_update_username_fail",
        "state_load_module_list",
        "state_ready",
        "state_logout",
        "state_logout_success",
        "state_disconnected",
        "state_error",
        "action_disconnect",
        "action_login",
        "action_logout",
        "action_state_change",
        "action_reconnect",
        "action_load_default_context",
        "action_load_context",
        "action_update_profile",
        "action_user_log",
        "action_user_info",
        "action_user_coin",
        "action_update_password",
        "event_register_view",
        "event_register_module",
        "event_load_config_completed",
        "event_load_asset_bundle",
    };
};
