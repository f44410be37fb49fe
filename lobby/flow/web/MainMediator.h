#pragma once

#include <memory>
#include <span>

#include "common/assets/IAssetBundleModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "common/service/IQuorvaServerService.h"
#include "common/views/IViewModel.h"
#include "lobby/flow/MainViewControllerMediator.h"
#include "lobby/flow/web/MainView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby::web {

// The browser build's screen changes by state: a smaller table than the phone's, without the
// waiting overlay and the failure screens; the login screen stays until login_success.
class MainMediator : public ioc::MediatorFor<MainView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    void StateChange();
    // The screen changes of a state, in order; none for the states the table does not list.
    static std::span<const ScreenStep> StepsOf(common::MainStates state);

    std::shared_ptr<common::IQuorvaServerService> serverService;
    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<common::IAssetBundleModel> assetModel;
    std::shared_ptr<common::IViewModel> viewModel;
};

}  // namespace quorva::lobby::web
