#pragma once

namespace quorva::ioc {
class MediationBinder;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::lobby {

// The room-list screens' classes for templates, and their mediators.
void RegisterRoomListScreenClasses(ui::ClassRegistry& registry);
void BindRoomListScreenMediators(ioc::MediationBinder& binder);

}  // namespace quorva::lobby
