/*
 * Leads the application from the view descriptions through the asset packs to state_connect. The
 * state commands start a load and return, the completed commands answer its end with the next
 * trigger, and the success commands only pass control on. The order matters: completing the asset
 * configuration selects the active view, and LoadAssetStateCommand reads its pack list from that
 * view. A routine beside the pack load prepares coming screens, and the load does not wait for it.
 */
#include "main/startup/AssetStateCommands.h"

#include <algorithm>

#include "common/context/IModuleContextView.h"
#include "common/context/ModuleContext.h"
#include "common/crosscontext/MainScreenNames.h"
#include "common/screens/ScreenData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

void LoadAssetConfigStateCommand::inject(ioc::Injector& injector) {
    configModel = injector.get<common::IConfigModel>();
    assetService = injector.get<common::IQuorvaAssetService>();
}

void LoadAssetConfigStateCommand::execute() {
    log::info("LoadAssetConfigStateCommand:: Execute");
    const auto module =
        configModel->ModuleConfigItem(static_cast<std::uint8_t>(protocol::ServerTypeCode::Main));
    if (!module) {
        return;
    }
    log::info(" now should load assetConfig");
    // A module without viewConfigs still starts the load, with an empty list.
    assetService->LoadAssetConfig(module->viewConfigs.value_or(std::vector<std::string>{}));
}

void LoadAssetConfigCompletedCommand::inject(ioc::Injector& injector) {
    configModel = injector.get<common::IConfigModel>();
    viewModel = injector.get<common::IViewModel>();
    SM = injector.get<common::IMainStateMachine>();
}

void LoadAssetConfigCompletedCommand::execute() {
    // Only a ModuleContext has a code, so any other context uses 0. When no configuration is found
    // for the code, the active view stays as it is and the trigger is fired all the same.
    const auto* module = dynamic_cast<common::ModuleContext*>(&context());
    const std::uint8_t code = module != nullptr ? module->Code() : 0;
    log::info("LoadAssetConfigCompletedCommand::" + std::to_string(code));
    if (const auto config = configModel->ModuleConfigItem(code)) {
        viewModel->SetActiveViewItem(std::to_string(config->defaultViewId));
    }
    SM->StateFire(common::MainTrigger::state_load_asset_config_success);
}

void LoadAssetConfigSuccessStateCommand::inject(ioc::Injector& injector) {
    SM = injector.get<common::IMainStateMachine>();
}

void LoadAssetConfigSuccessStateCommand::execute() {
    log::info("LoadAssetConfigSuccessStateCommand:: Execute");
    SM->StateFire(common::MainTrigger::state_load_asset);
}

namespace {

// The screens the two states after the pack load show first.
constexpr std::string_view kNextScreens[] = {common::MainScreenNames::ConnectPrefab,
                                             common::MainScreenNames::LoginPrefab};

// What the routine works with, held by value: the shared pointers keep the models alive while it
// is suspended, and it never reaches back into the command that started it.
struct Preparation {
    std::shared_ptr<common::IViewModel> views;
    std::shared_ptr<common::IAssetBundleModel> packs;
    std::shared_ptr<common::IScreenFactory> screens;
    std::shared_ptr<common::IMainStateMachine> sm;
    std::vector<std::string> bundles;

    // True for an empty list, so a view without packs does not hold the routine up.
    bool allLoaded() const {
        return std::all_of(bundles.begin(), bundles.end(), [this](const std::string& name) {
            return packs->AssetBundleItemByName(name) != nullptr;
        });
    }
    bool stillLoading() const { return sm->States().state() == common::MainStates::load_asset; }
};

// Taken by value so that the coroutine's frame owns it; a reference could dangle after the first
// suspension.
engine::Routine prepareNextScreens(Preparation p) {
    // There are two ways out: all packs are in, or the state has left load_asset. Without the
    // second, a pack that never arrives would keep the routine waiting after the application has
    // moved on.
    co_await engine::waitUntil([&p] { return !p.stillLoading() || p.allLoaded(); });
    if (!p.stillLoading()) {
        co_return;
    }
    for (const auto name : kNextScreens) {
        const auto* item = p.views->PrefabItem(std::string(name));
        // A name without a view item is skipped, and a built-in screen needs no template from a
        // pack.
        if (item == nullptr || p.screens->HasBuiltIn(common::builtInPathOf(*item))) {
            continue;
        }
        if (const auto text = p.packs->loadPrefab(common::packPathOf(*item))) {
            p.screens->PrepareTemplateText(*text);
        }
    }
}

}  // namespace

void LoadAssetStateCommand::inject(ioc::Injector& injector) {
    viewModel = injector.get<common::IViewModel>();
    assetService = injector.get<common::IQuorvaAssetService>();
    contextView = injector.tryGet<common::ContextViewObject>();
    assetBundleModel = injector.tryGet<common::IAssetBundleModel>();
    screenFactory = injector.tryGet<common::IScreenFactory>();
    SM = injector.tryGet<common::IMainStateMachine>();
}

void LoadAssetStateCommand::execute() {
    log::info("LoadAssetStateCommand:: Execute");
    const auto active = viewModel->ActiveViewItem();
    auto bundles =
        active && active->AssetBundles ? *active->AssetBundles : std::vector<std::string>{};
    auto* host = contextView ? dynamic_cast<engine::Component*>(contextView->owner.get()) : nullptr;
    // Preparing is optional: without an active host component or one of the models, just the pack
    // load runs.
    if (host != nullptr && host->isActiveAndEnabled() && assetBundleModel && screenFactory && SM) {
        host->startRoutine(std::string(ROUTINE), prepareNextScreens({viewModel, assetBundleModel,
                                                                     screenFactory, SM, bundles}));
    }
    assetService->LoadAssetBundle(bundles);
}

void LoadAssetCompletedCommand::inject(ioc::Injector& injector) {
    SM = injector.get<common::IMainStateMachine>();
}

void LoadAssetCompletedCommand::execute() {
    log::info("LoadAssetCompletedCommand::");
    SM->StateFire(common::MainTrigger::state_load_asset_success);
}

void LoadAssetSuccessStateCommand::inject(ioc::Injector& injector) {
    SM = injector.get<common::IMainStateMachine>();
}

void LoadAssetSuccessStateCommand::execute() {
    log::info("LoadAssetSuccessStateCommand:: Execute");
    SM->StateFire(common::MainTrigger::state_connect);
}

}  // namespace quorva::main
