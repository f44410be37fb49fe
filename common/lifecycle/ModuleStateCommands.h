#pragma once

#include <memory>

#include "common/assets/IQuorvaAssetService.h"
#include "common/lifecycle/ModuleCommand.h"
#include "common/views/IViewModel.h"

namespace quorva::common {

// "module_state_initialize": only logs.
class ModuleInitializeStateCommand : public ModuleCommand {
  public:
    void execute() override;
};

// "module_state_load_asset_config": loads the module's view descriptions.
class ModuleLoadAssetConfigStateCommand : public ModuleCommand {
  public:
    void inject(ioc::Injector& injector) {
        assetService = injector.get<IQuorvaAssetService>();
        configModel = injector.get<IConfigModel>();
    }
    void execute() override;

    std::shared_ptr<IQuorvaAssetService> assetService;
    std::shared_ptr<IConfigModel> configModel;
};

// "module_state_load_asset_config_success": makes the default variant active.
class ModuleLoadAssetConfigSuccessStateCommand : public ModuleCommand {
  public:
    void inject(ioc::Injector& injector) {
        configModel = injector.get<IConfigModel>();
        MSM = injector.get<IModuleStateMachine>();
        viewModel = injector.get<IViewModel>();
    }
    void execute() override;

    std::shared_ptr<IConfigModel> configModel;
    std::shared_ptr<IModuleStateMachine> MSM;
    std::shared_ptr<IViewModel> viewModel;
};

// "module_state_load_asset": shows the loading screen and loads the active
// variant's packs. A variant that is missing or lacks its pack or screen
// list sends the module to module_error with a message to the player.
class ModuleLoadAssetStateCommand : public ModuleCommand {
  public:
    static constexpr std::string_view BROKEN_MESSAGE = "This module cannot be opened right now.";

    void inject(ioc::Injector& injector) {
        assetService = injector.get<IQuorvaAssetService>();
        MSM = injector.get<IModuleStateMachine>();
        viewModel = injector.get<IViewModel>();
    }
    void execute() override;

    std::shared_ptr<IQuorvaAssetService> assetService;
    std::shared_ptr<IModuleStateMachine> MSM;
    std::shared_ptr<IViewModel> viewModel;
};

// Removes the module's loading screen, if its view names one.
void RemoveLoadingScreen(IViewModel& viewModel, ioc::EventDispatcher& dispatcher);

// First command of a plain module's "module_state_load_asset_success"
// sequence: removes the loading screen and adds the auto-load screens.
class ModuleLoadAssetSuccessStateCommand : public ModuleCommand {
  public:
    void inject(ioc::Injector& injector) {
        contextView = injector.get<ContextViewObject>();
        viewModel = injector.get<IViewModel>();
    }
    void execute() override;

    std::shared_ptr<ContextViewObject> contextView;
    std::shared_ptr<IViewModel> viewModel;
};

// Base of module commands that run when the view descriptions are in: makes
// the default variant active. No base context binds it.
class ModuleLoadConfigCompletedCommand : public ModuleCommand {
  public:
    void inject(ioc::Injector& injector) {
        viewModel = injector.get<IViewModel>();
        assetService = injector.get<IQuorvaAssetService>();
        configModel = injector.get<IConfigModel>();
    }
    void execute() override;

    std::shared_ptr<IViewModel> viewModel;
    std::shared_ptr<IQuorvaAssetService> assetService;
    std::shared_ptr<IConfigModel> configModel;
};

}  // namespace quorva::common
