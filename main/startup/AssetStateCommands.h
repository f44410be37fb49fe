#pragma once

#include <memory>

#include "common/assets/IAssetBundleModel.h"
#include "common/assets/IQuorvaAssetService.h"
#include "common/config/IConfigModel.h"
#include "common/context/ContextViewObject.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "common/screens/IScreenFactory.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

// The application's states that load the main module's view descriptions and
// asset packs.
namespace quorva::main {

// "state_load_asset_config": loads the view descriptions of the main
// module's configuration (code 3); without one the road waits here.
class LoadAssetConfigStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<common::IQuorvaAssetService> assetService;
};

// "asset_config_completed": makes the configured default variant of the
// context's module the active one, then fires state_load_asset_config_success.
class LoadAssetConfigCompletedCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IMainStateMachine> SM;
};

// "state_load_asset_config_success": fires state_load_asset.
class LoadAssetConfigSuccessStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> SM;
};

// "state_load_asset": loads the asset packs of the active variant. Once all
// of them are in (while the loader waits before "asset_completed"), the
// templates of the connect and login screens are made ahead of those states.
class LoadAssetStateCommand : public ioc::Command {
  public:
    static constexpr std::string_view ROUTINE = "PrepareNextScreens";

    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IQuorvaAssetService> assetService;
    std::shared_ptr<common::ContextViewObject> contextView;
    std::shared_ptr<common::IAssetBundleModel> assetBundleModel;
    std::shared_ptr<common::IScreenFactory> screenFactory;
    std::shared_ptr<common::IMainStateMachine> SM;
};

// "asset_completed": fires state_load_asset_success.
class LoadAssetCompletedCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> SM;
};

// "state_load_asset_success": fires state_connect.
class LoadAssetSuccessStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> SM;
};

}  // namespace quorva::main
