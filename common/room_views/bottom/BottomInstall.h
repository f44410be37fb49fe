#pragma once

namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::common {

class ClientSetup;

// The bottom bar, room settings and room sound player classes.
void RegisterBottomClasses(ui::ClassRegistry& registry);
// Registers the classes and binds the bottom bar and room settings in every
// room; the room sound player is bound by no room.
void InstallRoomBottom(ClientSetup& setup);

}  // namespace quorva::common
