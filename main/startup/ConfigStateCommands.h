#pragma once

#include <memory>

#include "common/assets/IQuorvaAssetService.h"
#include "common/config/IConfigModel.h"
#include "common/context/IContextModel.h"
#include "common/context/IModuleModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "common/screens/IPrefabModel.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

// The application's first states: clearing what a previous run left and
// downloading the configuration.
namespace quorva::main {

// "state_initialize": clears the main screens, the view model, every module
// context, the module list, the configuration and what else a run keeps,
// switches log output off, then fires state_load_config.
class InitializeStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> SM;
    std::shared_ptr<common::IPrefabModel> prefabModel;
    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IContextModel> contextModel;
    std::shared_ptr<common::IModuleModel> moduleModel;
    std::shared_ptr<common::IConfigModel> configModel;
};

// "state_load_config": starts the configuration download.
class LoadConfigStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IQuorvaAssetService> assetService;
};

// "config_completed" with the configuration text: applies it to the
// configuration model; state_load_config_success, or state_load_config_fail
// for a text that does not read or lacks the server, image or module section.
class LoadConfigCompletedCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<common::IMainStateMachine> SM;

  private:
    bool apply(std::string_view text);
};

// "config_error" with the transfer's error text: shows the built-in
// connect-failed screen and fires state_disconnected.
class LoadConfigErrorCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> SM;
};

// "state_load_config_success": fires state_load_asset_config.
class LoadConfigSuccessStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> SM;
};

}  // namespace quorva::main
