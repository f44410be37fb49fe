#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/views/IViewModel.h"
#include "lobby/flow/web/DisconnectedStateView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby::web {

// Reconnect: closes "DisconnectedPrefab" when the view description names it, then asks for
// "reconnect", which starts the road again.
class DisconnectedStateMediator : public ioc::MediatorFor<DisconnectedStateView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    void OnClick();

    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IMainStateMachine> sm;
};

}  // namespace quorva::lobby::web
