#pragma once

namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::common {

class ClientSetup;

// The room user list, user card, list-and-chat panel and seat classes.
void RegisterRoomUserClasses(ui::ClassRegistry& registry);
// Registers the classes and binds their mediators in every room.
void InstallRoomUsers(ClientSetup& setup);

}  // namespace quorva::common
