#pragma once

namespace quorva::common {
class ClientSetup;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::games::dice {

// The desktop dice table's view classes, for templates (once per registry).
void RegisterDiceDesktopClasses(ui::ClassRegistry& registry);
// The classes, and each view paired with its mediator in every dice room.
void InstallDiceDesktop(common::ClientSetup& setup);

}  // namespace quorva::games::dice
