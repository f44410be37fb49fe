#pragma once

#include <optional>
#include <string>

#include "common/context/DataItems.h"
#include "platform/ioc/EventKey.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/ChatItem.h"
#include "protocol/shared/ModuleItem.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// Event keys shared by every context, each with the type of its data.
// Modules dispatch, listen and bind these constants, never spelled-out texts.

struct QRContextEvent {
    static constexpr ioc::Key<ModuleEventItem> DISPATCH{"context_dispatch"};
    static constexpr ioc::Key<ModuleEventItem> DISPATCH_TO{"context_dispatch_to"};
    static constexpr ioc::Key<ModuleEventItem> DISPATCH_TO_ALL{"context_dispatch_to_all"};
    static constexpr ioc::Key<LoadModuleItem> ADD{"context_add"};
    static constexpr ioc::Key<std::string> REMOVE{"context_remove"};
    static constexpr ioc::Key<protocol::ModuleItem> START{"context_start"};
    static constexpr ioc::Key<> LOAD_DEFAULT{"context_load_default"};
    static constexpr ioc::Key<std::optional<std::string>> DESTROY{"context_destroy"};
    static constexpr ioc::Key<> DESTROY_ALL_ROOM{"context_destroy_all_room"};
    static constexpr ioc::Key<std::string> CONTEXT_NOT_FOUND{"context_not_found"};
};

// "prefab_add" and "prefab_remove" carry a screen by its view-model name, or
// (the *_ITEM keys, the same names) its description.
struct PrefabEvent {
    static constexpr ioc::Key<std::string> ADD{"prefab_add"};
    static constexpr ioc::Key<protocol::PrefabItem> ADD_ITEM{"prefab_add"};
    static constexpr ioc::Key<std::string> REMOVE{"prefab_remove"};
    static constexpr ioc::Key<protocol::PrefabItem> REMOVE_ITEM{"prefab_remove"};
    static constexpr ioc::Key<std::string> ENABLE{"prefab_enable"};
    static constexpr ioc::Key<std::string> DISABLE{"prefab_disable"};
};

// Text data: why the road cannot go on (a screen that cannot be made, a
// configuration that does not load); the failure screen shows it.
struct FailureEvent {
    static constexpr ioc::Key<std::string> SHOW{"failure_show"};
    // What the player reads when the configuration host or the game server is out of reach.
    static constexpr std::string_view UNREACHABLE =
        "The game server can't be reached. Check your connection and try again.";
};

struct ViewComponentEvent {
    static constexpr ioc::Key<ViewComponentItem> ADD{"view_add"};
    static constexpr ioc::Key<ViewComponentItem> REMOVE{"view_remove"};
    static constexpr ioc::Key<ViewComponentItem> ENABLE{"view_enable"};
    static constexpr ioc::Key<ViewComponentItem> DISABLE{"view_disable"};
};

struct LoadingEvent {
    static constexpr ioc::Key<std::string> CONFIG_COMPLETED{"config_completed"};
    static constexpr ioc::Key<> ASSET_CONFIG_COMPLETED{"asset_config_completed"};
    static constexpr ioc::Key<> ASSET_COMPLETED{"asset_completed"};
    static constexpr ioc::Key<float> PROGRESS{"progress"};
    static constexpr ioc::Key<std::string> CONFIG_ERROR{"config_error"};
};

struct GameEvent {
    static constexpr ioc::Key<protocol::ViewItem> CHANGE_VIEW{"change_view"};
    static constexpr ioc::Key<> LOAD_EXTRA_VIEW{"load_extra_view"};
    static constexpr ioc::Key<> START_VIEW{"start_view"};
};

struct MessageEvent {
    static constexpr ioc::Key<MessageItem> MESSAGE{"main_message"};
    static constexpr ioc::Key<protocol::ChatItem> PUBLIC_MESSAGE{"public_message"};
    static constexpr ioc::Key<std::string> QUICK_MESSAGE{"quick_message"};
};

struct LoginEvent {
    static constexpr ioc::Key<> Error{"login_error"};
    static constexpr ioc::Key<> Success{"login_success"};
    static constexpr ioc::Key<> LOGIN{"login"};
    static constexpr ioc::Key<> RECONNECT{"reconnect"};
    static constexpr ioc::Key<> CONNECT{"connect"};
    static constexpr ioc::Key<> LOGIN_ERROR{"login_error"};
};

struct UserEvent {
    static constexpr ioc::Key<> USER_ROOM_ITEM{"user_room_item"};
    static constexpr ioc::Key<std::string> USER_NAME_UPDATE_ERROR{"user_name_update_error"};
    static constexpr ioc::Key<protocol::ProfileItem> USER_UPDATE_PROFILE{"user_update_profile"};
    static constexpr ioc::Key<> USER_UPDATE_PROFILE_SUCCESS{"user_update_profile_success"};
    static constexpr ioc::Key<protocol::UserItem> SHOW_USER_INFO{"show_user_info"};
    // The same name by user key; none: the player's own profile.
    static constexpr ioc::Key<std::optional<std::string>> SHOW_USER_INFO_BY_KEY{"show_user_info"};
    static constexpr ioc::Key<std::string> SHOW_USER_COIN{"show_user_coin"};
    static constexpr ioc::Key<protocol::UserItem> SHOW_USER_REPORT{"show_user_report"};
};

struct SecurityEvent {
    static constexpr ioc::Key<protocol::KickItem> KICK_USER{"kick_user"};
    static constexpr ioc::Key<> BAN_USER{"ban_user"};
    static constexpr ioc::Key<> CLEAR_ROOM_CHAT{"clear_room_chat"};
    static constexpr ioc::Key<> CLEAR_GLOBAL_CHAT{"clear_global_chat"};
};

struct GlobalViewEvent {
    static constexpr ioc::Key<> SHOW_UPLOADER_VIEW{"SHOW_UPLOADER_VIEW"};
};

struct RegisterEvent {
    static constexpr ioc::Key<> SHOW_REGISTER_EVENT{"SHOW_REGISTER_EVENT"};
};

struct BankItemEvent {
    static constexpr ioc::Key<> UPDATE{"bank_item_update"};
};

}  // namespace quorva::common
