/*
 * Fills the main context's binding tables in one pass, run by mapBindings. The host's own bindings
 * go in first, then the bridge names, the injections and the tables that lead from operation
 * codes, state triggers and event names to commands. The start command goes in last and sets the
 * flow going: it fires the first state trigger, which needs the models and the trigger table bound
 * before it. The bindPoint calls mark the places in that order where the client setup adds its own
 * rows.
 */
#include "main/context/MainContext.h"

#include "common/assets/AssetBundleModel.h"
#include "common/assets/QuorvaAssetService.h"
#include "common/config/ConfigModel.h"
#include "common/context/ContextDestroyCommand.h"
#include "common/context/ContextModel.h"
#include "common/context/DispatchToAllContextCommand.h"
#include "common/context/DispathToContextCommand.h"
#include "common/context/EventNames.h"
#include "common/models/LobbyModels.h"
#include "common/models/MainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "common/screens/AddPrefabCommand.h"
#include "common/screens/LoadingMediator.h"
#include "common/screens/PrefabModel.h"
#include "common/screens/RemovePrefabCommand.h"
#include "main/connection/ConnectHandler.h"
#include "main/connection/DisconnectHandler.h"
#include "main/connection/QuorvaServerService.h"
#include "main/context/StartCommand.h"
#include "main/models/LogModel.h"
#include "main/models/MainViewModel.h"
#include "main/models/ReportModel.h"
#include "main/models/SettingModel.h"
#include "main/modules/ContextNotFoundCommand.h"
#include "main/modules/ContextRemoveCommand.h"
#include "main/modules/LoadContextCommand.h"
#include "main/modules/LoadDefaultContextCommand.h"
#include "main/modules/LoadModuleListHandler.h"
#include "main/modules/ModuleComponentTable.h"
#include "main/modules/ModuleModel.h"
#include "main/requests/ReportWait.h"
#include "main/requests/UserRequestBindings.h"
#include "main/settings/PlayerPrefsService.h"
#include "main/signin/AppleLoginService.h"
#include "main/signin/JavaScriptService.h"
#include "main/signin/SocialLoginService.h"
#include "main/startup/AssetStateCommands.h"
#include "main/startup/ConfigStateCommands.h"
#include "main/statemachine/MainStateMachine.h"
#include "main/states/LoginFlowBindings.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {
// Binds nothing yet: the platform function is only stored here and runs later, in mapBindings.
MainContext::MainContext(std::shared_ptr<ioc::ContextTree> tree, PlatformBinding platform)
    : common::ModuleContext(std::move(tree)), platform_(std::move(platform)) {
    SetCode(static_cast<std::uint8_t>(protocol::ServerTypeCode::Main));
    SetId("MainModule");
}

// The base class version is not called, so a shared module binding that the main context needs has
// to be made in one of the steps below.
void MainContext::mapBindings() {
    log::info("MainContext::mapBindings ");
    // The platform binding may be left out, and calling an empty std::function throws
    // std::bad_function_call, hence the test.
    if (platform_) {
        platform_(injector());
    }
    bindBridge();
    bindInjections();
    bindHandlers();
    bindMediations();
    bindTriggerCommands();
    bindEventCommands();
    // StartCommand takes the state machine, the context model and the config model from the
    // injector and fires state_initialize at once, so the tables above must be complete when the
    // launch event comes.
    commandBinder().bindOnce<StartCommand>(ioc::Context::launchEvent);
}

// Binds the names in array order. A new bridge event needs only another entry in BRIDGE_NAMES and
// the array's size raised to match.
void MainContext::bindBridge() {
    for (auto name : BRIDGE_NAMES) {
        bridge().bind(name);
    }
}

// The kind of binding decides the reach of an object: the cross-context ones are shared with the
// other modules' contexts, the plain ones belong to this context. A type that another module
// injects must therefore be in the first group.
void MainContext::bindInjections() {
    auto& in = injector();
    in.bindSingleton<common::IQuorvaAssetService, common::QuorvaAssetService>();
    in.bindCrossContextSingleton<common::IAssetBundleModel, common::AssetBundleModel>();
    in.bindCrossContextSingleton<common::IQuorvaServerService, QuorvaServerService>();
    in.bindCrossContextSingleton<common::IMainUserModel, common::MainUserModel>();
    in.bindCrossContextSingleton<common::IAvatarModel, common::AvatarModel>();
    in.bindSingleton<ISocialLoginService, SocialLoginService>();
    in.bindSingleton<IAppleLoginService, AppleLoginService>();
    in.bindCrossContextSingleton<common::IPlayerPrefsService, PlayerPrefsService>();
    in.bindCrossContextSingleton<common::IModuleModel, ModuleModel>();
    in.bindCrossContextSingleton<common::IContextModel, common::ContextModel>();
    in.bindCrossContextSingleton<IJavaScriptService, JavaScriptService>();
    in.bindSingleton<common::IPrefabModel, common::PrefabModel>();
    in.bindCrossContextSingleton<common::IMainStateMachine, MainStateMachine>();
    in.bindSingleton<common::IViewModel, MainViewModel>();
    in.bindSingleton<common::ILogModel, LogModel>();
    in.bindCrossContextSingleton<common::IConfigModel, common::ConfigModel>();
    // One login item, made here and shared by reference. The login handler, its reply deadline and
    // the user name handler all write to this same object, so a return code or text set by one is
    // what the next reader finds.
    in.bindCrossContextValue(std::make_shared<protocol::LoginItem>());
    in.bindCrossContextSingleton<common::ISoundModel, common::SoundModel>();
    in.bindCrossContextSingleton<common::ISpineModel, common::SpineModel>();
    in.bindCrossContextSingleton<common::ISettingModel, SettingModel>();
    in.bindSingleton<common::IGlobalChatModel, common::GlobalChatModel>();
    in.bindSingleton<common::IProfileModel, common::ProfileModel>();
    in.bindSingleton<IReportModel, ReportModel>();
    in.bindSingleton<ReportWait>();
    // Which module components the module list may name.
    const auto setup = in.tryGet<common::ClientSetup>();
    // The client setup is optional: without one the table is built from an empty Installed value.
    // The choice is made once, at this line, so a setup has to be within the injector's reach
    // before the injections are bound.
    in.bindValue(std::make_shared<ModuleComponentTable>(ModuleComponentTable::Default(
        setup ? setup->modules() : ModuleComponentTable::Installed{})));
    // Comes after the context's own models, so that what is added at this point finds them already
    // bound.
    bindPoint(common::MainPoint::SharedModels);
}

// Handlers are keyed by operation code through ioc::keyOf, in the way the trigger commands are
// keyed by MainTrigger. Groups of related operations are bound by the map functions, single ones
// directly.
void MainContext::bindHandlers() {
    using Op = protocol::ClientOperationCode;
    // The login flow's handlers (31, 45) with its trigger commands, "login" and
    // "reconnect"; the user requests' handlers with their commands.
    mapLoginFlow(commandBinder());
    mapUserRequests(commandBinder());
    commandBinder().bind<ConnectHandler>(ioc::keyOf(Op::Connected));
    commandBinder().bind<LoadModuleListHandler>(ioc::keyOf(Op::Config));
    mapUserLogRequest(commandBinder());
    bindPoint(common::MainPoint::Handlers);
}

// Only the loading screen's pair is bound here; further views and mediators come in after it, at
// the Mediations point.
void MainContext::bindMediations() {
    mediationBinder().bind<common::LoadingView, common::LoadingMediator>();
    bindPoint(common::MainPoint::Mediations);
}

// The road begins at state_initialize, fired by StartCommand. Each of the three loads (config,
// asset config, assets) has two rows, one for starting it and one for its success. The commands
// for the loading events that report a result are bound in bindEventCommands.
void MainContext::bindTriggerCommands() {
    using T = common::MainTrigger;
    auto& c = commandBinder();
    c.bind<InitializeStateCommand>(ioc::keyOf(T::state_initialize));
    c.bind<LoadConfigStateCommand>(ioc::keyOf(T::state_load_config));
    c.bind<LoadConfigSuccessStateCommand>(ioc::keyOf(T::state_load_config_success));
    c.bind<LoadAssetConfigStateCommand>(ioc::keyOf(T::state_load_asset_config));
    c.bind<LoadAssetConfigSuccessStateCommand>(ioc::keyOf(T::state_load_asset_config_success));
    c.bind<LoadAssetStateCommand>(ioc::keyOf(T::state_load_asset));
    c.bind<LoadAssetSuccessStateCommand>(ioc::keyOf(T::state_load_asset_success));
    // Keyed by a trigger and not by an operation code as ConnectHandler is, so it is reached
    // through the state machine's triggers.
    c.bind<DisconnectHandler>(ioc::keyOf(T::action_disconnect));
}

// Binds commands to three groups of event names: context events for dispatching to, loading and
// removing modules, prefab events for adding and removing screens, and loading events for the
// results of the start-up loads.
void MainContext::bindEventCommands() {
    using common::LoadingEvent;
    using common::PrefabEvent;
    using common::QRContextEvent;
    auto& c = commandBinder();
    c.bind<common::DispathToContextCommand>(QRContextEvent::DISPATCH_TO);
    c.bind<common::DispatchToAllContextCommand>(QRContextEvent::DISPATCH_TO_ALL);
    c.bind<common::ContextDestroyCommand>(QRContextEvent::DESTROY);
    c.bind<LoadDefaultContextCommand>(QRContextEvent::LOAD_DEFAULT);
    c.bind<LoadContextCommand>(QRContextEvent::ADD);
    c.bind<ContextRemoveCommand>(QRContextEvent::REMOVE);
    c.bind<ContextNotFoundCommand>(QRContextEvent::CONTEXT_NOT_FOUND);
    c.bind<common::AddPrefabCommand>(PrefabEvent::ADD);
    c.bind<common::RemovePrefabCommand>(PrefabEvent::REMOVE);
    c.bind<LoadConfigCompletedCommand>(LoadingEvent::CONFIG_COMPLETED);
    c.bind<LoadConfigErrorCommand>(LoadingEvent::CONFIG_ERROR);
    c.bind<LoadAssetConfigCompletedCommand>(LoadingEvent::ASSET_CONFIG_COMPLETED);
    c.bind<LoadAssetCompletedCommand>(LoadingEvent::ASSET_COMPLETED);
    mapShowReport(commandBinder());
    // This point comes from ModulePoint, while the others in this class come from MainPoint.
    bindPoint(common::ModulePoint::ForwardJoinRoom);
}

}  // namespace quorva::main
