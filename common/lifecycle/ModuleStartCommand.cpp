#include "common/lifecycle/ModuleStartCommand.h"

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"

namespace quorva::common {

void ModuleStartCommand::execute() {
    log::info("ModuleStartCommand:: Code:: " + std::to_string(moduleContext().Code()));
    const auto item = configItem(*configModel);
    if (!item) {
        return;
    }
    log::info("ModuleStartCommand:: " + describe(*item) + " State:: " + stateOf(*MSM));
    MSM->StateFire(ModuleTrigger::module_state_load_asset_config);
    // A loader that completed inside the call has already taken the overlay
    // away; adding it now would leave it up for good.
    if (!MSM->States().isInState(ModuleStates::load_asset_config)) {
        return;
    }
    if (auto* main = contextModel->Context("MainModule")) {
        main->Dispatcher().dispatch(PrefabEvent::ADD, std::string(GameViewModel::WaitingPrefab));
    }
}

}  // namespace quorva::common
