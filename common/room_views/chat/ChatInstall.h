#pragma once

namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::common {

class ClientSetup;

// The room chat's component classes, for templates.
void RegisterChatClasses(ui::ClassRegistry& registry);

// Registers the classes and mediates the chat list and input bar in every
// room context.
void InstallRoomChat(ClientSetup& setup);

}  // namespace quorva::common
