#pragma once

namespace quorva::common {
class ClientSetup;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::games::texas {

// The desktop and modern chip views for the table templates (once).
void RegisterTexasChipClasses(ui::ClassRegistry& registry);
// Their classes, and the desktop chip view's mediator in every Texas room;
// the modern chip view is paired with nothing.
void InstallTexasChipViews(common::ClientSetup& setup);

}  // namespace quorva::games::texas
