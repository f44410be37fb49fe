#pragma once

#include <string_view>

#include "protocol/shared/ModuleItem.h"

namespace quorva::lobby {

// The main module's screens that the state flow adds and removes, by name.
struct FlowScreens {
    static constexpr std::string_view WaitingPrefab = "WaitingPrefab";
    static constexpr std::string_view LoadingPrefab = "LoadingPrefab";
    static constexpr std::string_view ConnectPrefab = "ConnectPrefab";
    static constexpr std::string_view ConnectFailPrefab = "ConnectFailPrefab";
    static constexpr std::string_view LoginPrefab = "LoginPrefab";
    static constexpr std::string_view LoginErrorPrefab = "LoginErrorPrefab";
    static constexpr std::string_view ChangeUserNamePrefab = "ChangeUserNamePrefab";
    static constexpr std::string_view TopBarPrefab = "TopBarPrefab";
    static constexpr std::string_view ErrorPrefab = "ErrorPrefab";
    static constexpr std::string_view MessagePrefab = "MessagePrefab";
    static constexpr std::string_view DisconnectedPrefab = "DisconnectedPrefab";

    // The two screens built into the client: needed before any view description is loaded.
    static protocol::PrefabItem BuiltInWaiting();
    static protocol::PrefabItem BuiltInConnectFail();
};

// Device-settings key set once the terms have been accepted.
inline constexpr std::string_view kTermKey = "Term";

}  // namespace quorva::lobby
