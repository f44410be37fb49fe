#pragma once

namespace quorva::common {

class ClientSetup;

// Adds the module contexts' bindings that the life cycle, the loader and the
// screens supply: the state machine, the asset service and the screen
// registry (per context), the loading screen's mediation, the trigger-name
// commands with "asset_config_completed" and "asset_completed", and the
// screen commands.
void InstallModuleBindings(ClientSetup& setup);

}  // namespace quorva::common
