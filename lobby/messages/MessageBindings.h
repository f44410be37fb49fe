#pragma once

namespace quorva::ioc {
class MediationBinder;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::lobby {

// The message box, the quick-message screen and its toast line as template classes.
void RegisterMessageClasses(ui::ClassRegistry& registry);
// Each message view to its mediator, for the main context.
void BindMessageMediators(ioc::MediationBinder& mediations);

}  // namespace quorva::lobby
