/*
 * Turns the end of a loading stage into the trigger that moves the module's state machine on,
 * logging the state found before the change.
 */
#include "common/lifecycle/LoadCompletedCommands.h"

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"

namespace quorva::common {

void LoadAssetConfigCompleted::execute() {
    log::info("LoadAssetConfigCompleted::LoadAssetConfigCompleted::Execute:: State:: " +
              stateOf(*MSM));
    // Without a main context only the overlay step is skipped; the module's state still advances.
    if (auto* main = contextModel->Context("MainModule")) {
        main->Dispatcher().dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::WaitingPrefab));
    }
    MSM->StateFire(ModuleTrigger::module_state_load_asset_config_success);
}

void LoadAssetCompleted::execute() {
    log::info("LoadAssetCompleted::LoadAssetCompleted::Execute:: State:: " + stateOf(*MSM));
    MSM->StateFire(ModuleTrigger::module_state_load_asset_success);
}

}  // namespace quorva::common
