#pragma once

namespace quorva::common {
class ClientSetup;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::games::texas {

// The phone table's extras: the shield picker, the peek view, the player
// panel and the gift and jackpot layers.
void RegisterTexasExtrasClasses(ui::ClassRegistry& registry);
// The classes and their mediations at the table's screen point.
void InstallTexasExtras(common::ClientSetup& setup);

}  // namespace quorva::games::texas
