#pragma once

#include <string_view>

namespace quorva::common {

// Event names shared by every context. Modules dispatch, listen and bind
// these constants, never spelled-out texts.

struct QRContextEvent {
    static constexpr std::string_view DISPATCH = "context_dispatch";
    static constexpr std::string_view DISPATCH_TO = "context_dispatch_to";
    static constexpr std::string_view DISPATCH_TO_ALL = "context_dispatch_to_all";
    static constexpr std::string_view ADD = "context_add";
    static constexpr std::string_view REMOVE = "context_remove";
    static constexpr std::string_view START = "context_start";
    static constexpr std::string_view LOAD_DEFAULT = "context_load_default";
    static constexpr std::string_view DESTROY = "context_destroy";
    static constexpr std::string_view DESTROY_ALL_ROOM = "context_destroy_all_room";
    static constexpr std::string_view CONTEXT_NOT_FOUND = "context_not_found";
};

struct PrefabEvent {
    static constexpr std::string_view ADD = "prefab_add";
    static constexpr std::string_view REMOVE = "prefab_remove";
    static constexpr std::string_view ENABLE = "prefab_enable";
    static constexpr std::string_view DISABLE = "prefab_disable";
};

// Text data: why the road cannot go on (a screen that cannot be made, a
// configuration that does not load); the failure screen shows it.
struct FailureEvent {
    static constexpr std::string_view SHOW = "failure_show";
};

struct ViewComponentEvent {
    static constexpr std::string_view ADD = "view_add";
    static constexpr std::string_view REMOVE = "view_remove";
    static constexpr std::string_view ENABLE = "view_enable";
    static constexpr std::string_view DISABLE = "view_disable";
};

struct LoadingEvent {
    static constexpr std::string_view CONFIG_COMPLETED = "config_completed";
    static constexpr std::string_view ASSET_CONFIG_COMPLETED = "asset_config_completed";
    static constexpr std::string_view ASSET_COMPLETED = "asset_completed";
    static constexpr std::string_view PROGRESS = "progress";
    static constexpr std::string_view CONFIG_ERROR = "config_error";
};

struct GameEvent {
    static constexpr std::string_view CHANGE_VIEW = "change_view";
    static constexpr std::string_view LOAD_EXTRA_VIEW = "load_extra_view";
    static constexpr std::string_view START_VIEW = "start_view";
};

struct MessageEvent {
    static constexpr std::string_view MESSAGE = "main_message";
    static constexpr std::string_view PUBLIC_MESSAGE = "public_message";
    static constexpr std::string_view QUICK_MESSAGE = "quick_message";
};

struct LoginEvent {
    static constexpr std::string_view Error = "login_error";
    static constexpr std::string_view Success = "login_success";
    static constexpr std::string_view LOGIN = "login";
    static constexpr std::string_view RECONNECT = "reconnect";
    static constexpr std::string_view CONNECT = "connect";
    static constexpr std::string_view LOGIN_ERROR = "login_error";
};

struct UserEvent {
    static constexpr std::string_view USER_ROOM_ITEM = "user_room_item";
    static constexpr std::string_view USER_NAME_UPDATE_ERROR = "user_name_update_error";
    static constexpr std::string_view USER_UPDATE_PROFILE = "user_update_profile";
    static constexpr std::string_view USER_UPDATE_PROFILE_SUCCESS = "user_update_profile_success";
    static constexpr std::string_view SHOW_USER_INFO = "show_user_info";
    static constexpr std::string_view SHOW_USER_COIN = "show_user_coin";
    static constexpr std::string_view SHOW_USER_REPORT = "show_user_report";
};

struct SecurityEvent {
    static constexpr std::string_view KICK_USER = "kick_user";
    static constexpr std::string_view BAN_USER = "ban_user";
    static constexpr std::string_view CLEAR_ROOM_CHAT = "clear_room_chat";
    static constexpr std::string_view CLEAR_GLOBAL_CHAT = "clear_global_chat";
};

struct GlobalViewEvent {
    static constexpr std::string_view SHOW_UPLOADER_VIEW = "SHOW_UPLOADER_VIEW";
};

struct RegisterEvent {
    static constexpr std::string_view SHOW_REGISTER_EVENT = "SHOW_REGISTER_EVENT";
};

struct BankItemEvent {
    static constexpr std::string_view UPDATE = "bank_item_update";
};

}  // namespace quorva::common
