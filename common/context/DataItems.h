#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "protocol/shared/ItemCodes.h"

namespace quorva::common {

// Data of "context_dispatch_to" and "context_dispatch_to_all": the event to
// dispatch in the context with id ModuleKey.
struct ModuleEventItem {
    std::string ModuleKey;
    std::string EventString;
    std::any DataObject;  // none: the event goes without data
};

// Data of "main_message". Senders fill only Message, whose mark-up may carry a
// room link; the other fields keep their defaults.
struct MessageItem {
    std::string Message;
    bool IsLink = false;
    std::string RoomId;
    std::int32_t RoomType = 0;
    std::string RoomKey;
};

// Data of "context_add"; bound as an injection value in the context it makes.
struct LoadModuleItem {
    std::uint8_t ModuleCode = 0;
    std::string ModuleId;
    std::string ContextId;
    std::any DefaultData;  // a game room's RoomItem, a first-screen name, or none
};

// Data of "view_add": a component of class ScriptName on a new object Name.
struct ViewComponentItem {
    std::string Name;
    std::string ScriptName;
    engine::Ref<engine::GameObject> ViewObject;  // not read by the command
};

// An entry of the task-bar model.
struct TaskBarItem {
    std::string Id;
    std::string Name;
    std::string IconString;
    protocol::ModuleType ModuleType = protocol::ModuleType::Module;
};

// A view description with one screen name per room role.
struct GameViewItem {
    std::string Id;
    std::string Name;
    std::string PrefabName;
    std::string GameLayerName;
    std::string BuyInPrefabName;
    std::string RoomJoinPrefabName;
    std::string RoomFramePrefabName;
    std::string UserListPrefabName;
    std::string ChatPrefabName;
    bool isActive = false;
    std::string IconString;
};

}  // namespace quorva::common
