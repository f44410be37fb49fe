#pragma once

namespace quorva::common {
class ClientSetup;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::games::texas {

// The desktop table's classes (seat and table view) for templates, once.
void RegisterTexasDesktopClasses(ui::ClassRegistry& registry);
// The classes, and the room's pairing of the desktop table with its mediator.
void InstallTexasDesktop(common::ClientSetup& setup);

}  // namespace quorva::games::texas
