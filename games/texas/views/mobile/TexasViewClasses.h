#pragma once

namespace quorva::common {
class ClientSetup;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::games::texas {

// The table's component classes for templates, the scene's card and chip
// pictures among them (named from the pack's art by their template).
void RegisterTexasViewClasses(ui::ClassRegistry& registry);
// The classes, and the chip view's mediator in every Texas room.
void InstallTexasViews(common::ClientSetup& setup);

}  // namespace quorva::games::texas
