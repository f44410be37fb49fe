#pragma once

namespace quorva::ioc {
class MediationBinder;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::lobby {

// The desktop game-type and room screens: their classes for templates, and their mediators in
// the room-list context.
void RegisterDesktopRoomListClasses(ui::ClassRegistry& registry);
void BindDesktopRoomListMediators(ioc::MediationBinder& mediations);

}  // namespace quorva::lobby
