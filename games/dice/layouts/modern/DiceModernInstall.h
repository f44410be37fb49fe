#pragma once

namespace quorva::common {
class ClientSetup;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::games::dice {

// The modern dice table's view classes, for templates (once per registry).
void RegisterDiceModernClasses(ui::ClassRegistry& registry);
// The classes, and each view paired with its mediator in every dice room.
void InstallDiceModern(common::ClientSetup& setup);

}  // namespace quorva::games::dice
