#pragma once

namespace quorva::ioc {
class MediationBinder;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::lobby {

// The phone controller and the game-type screens: their classes for
// templates, and their mediators in the room-list context.
void RegisterRoomTypeClasses(ui::ClassRegistry& registry);
void BindRoomTypeMediators(ioc::MediationBinder& mediations);

}  // namespace quorva::lobby
