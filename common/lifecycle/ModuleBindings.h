#pragma once

namespace quorva::common {

// Sets every shared binding row of module contexts that the life cycle, the
// loader and the screens supply: the state machine, the asset service and
// the screen registry (per context), the loading screen's mediation, the
// trigger-name commands with "asset_config_completed" and "asset_completed",
// and the screen commands. Call once at start-up.
void InstallModuleBindings();

}  // namespace quorva::common
