#pragma once

#include <memory>

#include "common/context/IContextModel.h"
#include "common/lifecycle/ModuleCommand.h"
#include "common/views/IViewModel.h"

namespace quorva::common {

// "asset_config_completed": takes the main context's waiting overlay away,
// then moves on to load_asset_config_success.
class LoadAssetConfigCompleted : public ModuleCommand {
  public:
    void inject(ioc::Injector& injector) {
        viewModel = injector.get<IViewModel>();
        MSM = injector.get<IModuleStateMachine>();
        contextModel = injector.get<IContextModel>();
    }
    void execute() override;

    std::shared_ptr<IViewModel> viewModel;
    std::shared_ptr<IModuleStateMachine> MSM;
    std::shared_ptr<IContextModel> contextModel;
};

// "asset_completed": moves on to load_asset_success.
class LoadAssetCompleted : public ModuleCommand {
  public:
    void inject(ioc::Injector& injector) { MSM = injector.get<IModuleStateMachine>(); }
    void execute() override;

    std::shared_ptr<IModuleStateMachine> MSM;
};

}  // namespace quorva::common
