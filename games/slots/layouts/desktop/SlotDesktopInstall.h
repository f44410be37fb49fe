#pragma once

namespace quorva::ui {
class ClassRegistry;
}
namespace quorva::common {
class ClientSetup;
}

namespace quorva::games::slots {

// The desktop layout's screen classes, for templates.
void RegisterSlotDesktopClasses(ui::ClassRegistry& registry);
// Registers the classes and binds the desktop views to their mediators in
// the slot room, beside the phone ones; the active variant's templates
// decide which of them exist.
void InstallSlotDesktopViews(common::ClientSetup& setup);

}  // namespace quorva::games::slots
