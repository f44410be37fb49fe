#pragma once

#include <memory>

#include "common/context/IContextModel.h"
#include "common/lifecycle/ModuleCommand.h"
#include "common/views/IViewModel.h"

namespace quorva::common {

// "context_start", once: starts the module's life cycle and shows the main
// context's waiting overlay while the view descriptions load.
class ModuleStartCommand : public ModuleCommand {
  public:
    void inject(ioc::Injector& injector) {
        contextView = injector.get<ContextViewObject>();
        configModel = injector.get<IConfigModel>();
        MSM = injector.get<IModuleStateMachine>();
        viewModel = injector.get<IViewModel>();
        contextModel = injector.get<IContextModel>();
    }
    void execute() override;

    std::shared_ptr<ContextViewObject> contextView;
    std::shared_ptr<IConfigModel> configModel;
    std::shared_ptr<IModuleStateMachine> MSM;
    std::shared_ptr<IViewModel> viewModel;
    std::shared_ptr<IContextModel> contextModel;
};

}  // namespace quorva::common
