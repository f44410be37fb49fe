#pragma once

namespace quorva::ioc {
class MediationBinder;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::lobby::web {

// The browser lobby's top bar and centre tiles as template classes, and the tiles' mediators
// for the main context (the top bar has none).
void RegisterWebShellClasses(ui::ClassRegistry& registry);
void BindWebShellMediators(ioc::MediationBinder& mediations);

}  // namespace quorva::lobby::web
