#pragma once

namespace quorva::ui {
class ClassRegistry;
}  // namespace quorva::ui

namespace quorva::common {
class ClientSetup;
}  // namespace quorva::common

namespace quorva::games::dice {

// The tournament screens' classes; once per registry.
void RegisterTourClasses(ui::ClassRegistry& registry);
// The classes, and the tournament screens' mediations at DicePoint::Screens.
void InstallTourScreens(common::ClientSetup& setup);

}  // namespace quorva::games::dice
