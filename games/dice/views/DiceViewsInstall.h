#pragma once

namespace quorva::ui {
class ClassRegistry;
}  // namespace quorva::ui

namespace quorva::common {
class ClientSetup;
}  // namespace quorva::common

namespace quorva::games::dice {

// The phone table's classes (views, the die's animator, the dice pictures,
// the calendar); once per registry.
void RegisterDiceViewClasses(ui::ClassRegistry& registry);
// The classes, and the phone table's mediations at DicePoint::PhoneScreens.
void InstallDiceViews(common::ClientSetup& setup);

}  // namespace quorva::games::dice
