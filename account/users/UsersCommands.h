#pragma once

#include <memory>

#include "account/users/IUserInfoModel.h"
#include "account/users/IUsersStateMachine.h"
#include "common/assets/IQuorvaAssetService.h"
#include "common/lifecycle/ModuleStateCommands.h"
#include "common/screens/IPrefabModel.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

// The users module's commands: its start, the pop-up's opening and the
// machine's state commands (which nothing reaches at run time).
namespace quorva::account {

// "context_start", once, after the shared module start: logs.
class UsersStartCommand : public ioc::Command {
  public:
    void execute() override;
};

// "show_user_info" from any context: opens the pop-up for a text key, once at
// a time. Without a text key nothing opens (the own profile answers that).
class ShowUserInfoCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) {
        viewModel = injector.get<common::IViewModel>();
        prefabModel = injector.get<common::IPrefabModel>();
        userInfoModel = injector.get<IUserInfoModel>();
    }
    void execute() override;

    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IPrefabModel> prefabModel;
    std::shared_ptr<IUserInfoModel> userInfoModel;
};

// Base: the context's users machine.
class UsersStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { SM = injector.get<IUsersStateMachine>(); }

    std::shared_ptr<IUsersStateMachine> SM;
};

// "state_initialize": fires state_asset_loading.
class UsersInitializeStateCommand : public UsersStateCommand {
  public:
    void execute() override;
};

// "state_asset_loading": loads the packs of the active view.
class AssetLoadingStateCommand : public UsersStateCommand {
  public:
    void inject(ioc::Injector& injector) {
        UsersStateCommand::inject(injector);
        viewModel = injector.get<common::IViewModel>();
        assetService = injector.get<common::IQuorvaAssetService>();
    }
    void execute() override;

    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IQuorvaAssetService> assetService;
};

// "state_asset_loaded": fires state_ready.
class AssetLoadedStateCommand : public UsersStateCommand {
  public:
    void execute() override;
};

// Logs only; bound to nothing.
class ReadyStateCommand : public ioc::Command {
  public:
    void execute() override;
};

// The shared config step, then state_initialize; bound to nothing.
class LoadingConfigCompleted : public common::ModuleLoadConfigCompletedCommand {
  public:
    void inject(ioc::Injector& injector) {
        ModuleLoadConfigCompletedCommand::inject(injector);
        SM = injector.get<IUsersStateMachine>();
    }
    void execute() override;

    std::shared_ptr<IUsersStateMachine> SM;
};

// Adds the active view's auto-load screens, then fires state_asset_loaded;
// bound to nothing.
class LoadingAssetCompleted : public UsersStateCommand {
  public:
    void inject(ioc::Injector& injector) {
        UsersStateCommand::inject(injector);
        viewModel = injector.get<common::IViewModel>();
    }
    void execute() override;

    std::shared_ptr<common::IViewModel> viewModel;
};

}  // namespace quorva::account
