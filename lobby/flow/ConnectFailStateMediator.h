#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/service/IQuorvaServerService.h"
#include "lobby/flow/ConnectFailStateView.h"
#include "lobby/flow/ScreenFailure.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// The connect-failed screen: why a state's screen could not be made, else the
// state's text (with the reason of a refused connect); Continue restarts.
class ConnectFailStateMediator : public ioc::MediatorFor<ConnectFailStateView> {
  public:
    void inject(ioc::Injector& injector) {
        MSM = injector.get<common::IMainStateMachine>();
        Failure = injector.tryGet<ScreenFailure>();
        serverService = injector.tryGet<common::IQuorvaServerService>();
    }
    void onRegister() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<ScreenFailure> Failure;  // none: only the state's text
    std::shared_ptr<common::IQuorvaServerService> serverService;
};

}  // namespace quorva::lobby
