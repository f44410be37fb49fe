/*
 * Hands the client setup three callbacks, one for each module point, which fill in the bindings of
 * the context they are given. The screen commands work on the model bound by the first callback,
 * so a context that runs them needs both.
 */
#include "common/screens/ScreenBindings.h"

#include "common/context/EventNames.h"
#include "common/context/ModuleContext.h"
#include "common/screens/AddPrefabCommand.h"
#include "common/screens/LoadingMediator.h"
#include "common/screens/PrefabModel.h"
#include "common/screens/RemovePrefabCommand.h"
#include "common/screens/ViewComponentCommands.h"

namespace quorva::common {

void InstallScreenBindings(ClientSetup& setup) {
    setup.bind(ModulePoint::PrefabModel, "common/screens", [](ModuleContext& context) {
        context.injector().bindSingleton<IPrefabModel, PrefabModel>();
    });
    setup.bind(ModulePoint::LoadingMediation, "common/screens", [](ModuleContext& context) {
        context.mediationBinder().bind<LoadingView, LoadingMediator>();
    });
    setup.bind(ModulePoint::ScreenCommands, "common/screens", [](ModuleContext& context) {
        auto& commands = context.commandBinder();
        commands.bind<AddPrefabCommand>(PrefabEvent::ADD);
        // PrefabModel::CLEAR relies on this binding: it only dispatches the event for each key,
        // and the command destroys the screen and drops the entry.
        commands.bind<RemovePrefabCommand>(PrefabEvent::REMOVE);
        commands.bind<ViewComponentAddCommand>(ViewComponentEvent::ADD);
        commands.bind<ViewComponentRemoveCommand>(ViewComponentEvent::REMOVE);
    });
}

}  // namespace quorva::common
