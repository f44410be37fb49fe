/*
 * Registers functions that fill a module context, each run with the context it is to set up.
 * Singletons go into that context's own injector, so modules do not share a state machine or asset
 * service. The commands form a chain: a state trigger starts a load, the loading event at its end
 * fires the next trigger, and that trigger's command carries on.
 */
#include "common/lifecycle/ModuleBindings.h"

#include "common/assets/QuorvaAssetService.h"
#include "common/context/EventNames.h"
#include "common/context/ModuleContext.h"
#include "common/lifecycle/LoadCompletedCommands.h"
#include "common/lifecycle/ModuleStateCommands.h"
#include "common/lifecycle/ModuleStateMachine.h"
#include "common/screens/ScreenBindings.h"

namespace quorva::common {
void InstallModuleBindings(ClientSetup& setup) {
    setup.bind(ModulePoint::StateMachine, "common/lifecycle", [](ModuleContext& context) {
        context.injector().bindSingleton<IModuleStateMachine, ModuleStateMachine>();
    });
    setup.bind(ModulePoint::AssetService, "common/lifecycle", [](ModuleContext& context) {
        context.injector().bindSingleton<IQuorvaAssetService, QuorvaAssetService>();
    });
    setup.bind(ModulePoint::LifeCycleCommands, "common/lifecycle", [](ModuleContext& context) {
        auto& commands = context.commandBinder();
        // The key is made from the trigger itself, so the command runs on the event that carries
        // the trigger's name. None of these commands is bound to module_state_load_asset_success,
        // whose sequence in a plain module begins with ModuleLoadAssetSuccessStateCommand.
        commands.bind<ModuleInitializeStateCommand>(
            ioc::keyOf(ModuleTrigger::module_state_initialize));
        commands.bind<ModuleLoadAssetConfigStateCommand>(
            ioc::keyOf(ModuleTrigger::module_state_load_asset_config));
        commands.bind<ModuleLoadAssetConfigSuccessStateCommand>(
            ioc::keyOf(ModuleTrigger::module_state_load_asset_config_success));
        commands.bind<ModuleLoadAssetStateCommand>(
            ioc::keyOf(ModuleTrigger::module_state_load_asset));
        // These two answer the loader's events, not triggers, and lead back into the state machine
        // by firing the matching success trigger.
        commands.bind<LoadAssetConfigCompleted>(LoadingEvent::ASSET_CONFIG_COMPLETED);
        commands.bind<LoadAssetCompleted>(LoadingEvent::ASSET_COMPLETED);
    });
    InstallScreenBindings(setup);
}

}  // namespace quorva::common
