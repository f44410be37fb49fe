#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "lobby/flow/ConnectFailStateView.h"
#include "lobby/flow/ScreenFailure.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

class ConnectFailStateMediator : public ioc::MediatorFor<ConnectFailStateView> {
  public:
    void inject(ioc::Injector& injector) {
        MSM = injector.get<common::IMainStateMachine>();
        Failure = injector.tryGet<ScreenFailure>();
    }
    void onRegister() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<ScreenFailure> Failure;  // none: only the state's text
};

}  // namespace quorva::lobby
