#pragma once

#include <string_view>

#include "protocol/shared/ModuleItem.h"

namespace quorva::lobby {

// The flow's screens that common::MainScreenNames does not name, and the built-in ones.
struct FlowScreens {
    static constexpr std::string_view WaitingPrefab = "WaitingPrefab";

    // The two screens built into the client: needed before any view description is loaded.
    static protocol::PrefabItem BuiltInWaiting();
    static protocol::PrefabItem BuiltInConnectFail();
};

// Device-settings key set once the terms have been accepted.
inline constexpr std::string_view kTermKey = "Term";

}  // namespace quorva::lobby
