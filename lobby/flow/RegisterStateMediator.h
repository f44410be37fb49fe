#pragma once

#include <memory>

#include "lobby/flow/RegisterStateView.h"
#include "main/statemachine/IMainStateMachine.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::lobby {

// Only logs the user name of the form; nothing is sent.
class RegisterStateMediator : public ioc::MediatorFor<RegisterStateView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<main::IMainStateMachine> MSM;
    std::shared_ptr<protocol::LoginItem> LoginItem;
};

}  // namespace quorva::lobby
