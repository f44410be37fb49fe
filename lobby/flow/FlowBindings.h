#pragma once

namespace quorva::ioc {
class MediationBinder;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::lobby {

// The state flow's views as template classes, with their fields ("MobileView.LoginStateView").
void RegisterFlowClasses(ui::ClassRegistry& registry);
// Each flow view to its mediator, for the main context.
void BindFlowMediators(ioc::MediationBinder& mediations);

}  // namespace quorva::lobby
