#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

namespace quorva::common {

// States of the application's life cycle.
enum class MainStates {
    initialize,
    load_config,
    load_config_success,
    load_config_fail,
    load_asset_config,
    load_asset_config_success,
    load_asset,
    load_asset_success,
    connect,
    connect_waiting,
    connect_success,
    connect_fail,
    load_module_list,
    login,
    login_social,
    login_waiting,
    login_success,
    login_error,
    register_,  // "register"
    update_username,
    update_username_waiting,
    update_username_success,
    update_username_fail,
    ready,
    logout,
    logout_success,
    disconnected,
    error,
};

}  // namespace quorva::common

template <>
struct quorva::fsm::EnumNames<quorva::common::MainStates> {
    static constexpr std::array<std::string_view, 28> value{
        "initialize",
        "load_config",
        "load_config_success",
        "load_config_fail",
        "load_asset_config",
        "load_asset_config_success",
        "load_asset",
        "load_asset_success",
        "connect",
        "connect_waiting",
        "connect_success",
        "connect_fail",
        "load_module_list",
        "login",
        "login_social",
        "login_waiting",
        "login_success",
        "login_error",
        "register",
        "update_username",
        "update_username_waiting",
        "update_username_success",
        "update_username_fail",
        "ready",
        "logout",
        "logout_success",
        "disconnected",
        "error",
    };
};
