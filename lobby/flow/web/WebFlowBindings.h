#pragma once

namespace quorva::ioc {
class MediationBinder;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::lobby::web {

// The browser build's flow views as template classes ("WebglView.LoginStateView").
void RegisterWebFlowClasses(ui::ClassRegistry& registry);
// Each browser flow view to its mediator, for the main context.
void BindWebFlowMediators(ioc::MediationBinder& mediations);

}  // namespace quorva::lobby::web
