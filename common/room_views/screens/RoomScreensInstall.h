#pragma once

namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::common {

class ClientSetup;

// The screens every room binds: buy-in, join, error and leave bar, and
// the stand-in table.
void RegisterRoomScreenClasses(ui::ClassRegistry& registry);
void InstallRoomScreens(ClientSetup& setup);

}  // namespace quorva::common
