#pragma once

#include <memory>

#include "lobby/flow/ConnectFailStateView.h"
#include "lobby/flow/ScreenFailure.h"
#include "main/statemachine/IMainStateMachine.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

class ConnectFailStateMediator : public ioc::MediatorFor<ConnectFailStateView> {
  public:
    void inject(ioc::Injector& injector) {
        MSM = injector.get<main::IMainStateMachine>();
        Failure = injector.tryGet<ScreenFailure>();
    }
    void onRegister() override;

    std::shared_ptr<main::IMainStateMachine> MSM;
    std::shared_ptr<ScreenFailure> Failure;  // none: only the state's text
};

}  // namespace quorva::lobby
