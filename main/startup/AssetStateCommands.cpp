#include "main/startup/AssetStateCommands.h"

#include "common/context/ModuleContext.h"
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
    assetService->LoadAssetConfig(module->viewConfigs.value_or(std::vector<std::string>{}));
}

void LoadAssetConfigCompletedCommand::inject(ioc::Injector& injector) {
    configModel = injector.get<common::IConfigModel>();
    viewModel = injector.get<common::IViewModel>();
    SM = injector.get<common::IMainStateMachine>();
}

void LoadAssetConfigCompletedCommand::execute() {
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

void LoadAssetStateCommand::inject(ioc::Injector& injector) {
    viewModel = injector.get<common::IViewModel>();
    assetService = injector.get<common::IQuorvaAssetService>();
}

void LoadAssetStateCommand::execute() {
    log::info("LoadAssetStateCommand:: Execute");
    const auto active = viewModel->ActiveViewItem();
    assetService->LoadAssetBundle(active && active->AssetBundles ? *active->AssetBundles
                                                                 : std::vector<std::string>{});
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
