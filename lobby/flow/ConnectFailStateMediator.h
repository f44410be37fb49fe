#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "lobby/flow/ConnectFailStateView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

class ConnectFailStateMediator : public ioc::MediatorFor<ConnectFailStateView> {
  public:
    void inject(ioc::Injector& injector) { MSM = injector.get<common::IMainStateMachine>(); }
    void onRegister() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
};

}  // namespace quorva::lobby
