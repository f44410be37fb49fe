#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "lobby/flow/RegisterStateView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::lobby {

// Only logs the user name of the form; nothing is sent.
class RegisterStateMediator : public ioc::MediatorFor<RegisterStateView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<protocol::LoginItem> LoginItem;
};

}  // namespace quorva::lobby
