#pragma once

namespace quorva::ui {
class ClassRegistry;
}
namespace quorva::common {
class ClientSetup;
}

namespace quorva::games::slots {

// The phone slot screen's classes, for the client and the template tests.
void RegisterSlotViewClasses(ui::ClassRegistry& registry);
// The classes and the phone screen's mediations at SlotPoint::PhoneScreens.
void InstallSlotViews(common::ClientSetup& setup);

}  // namespace quorva::games::slots
