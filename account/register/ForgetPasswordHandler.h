#pragma once

#include <memory>

#include "account/register/IRegisterStateMachine.h"
#include "common/service/ServiceHandler.h"

namespace quorva::account {

// 72: sends the address under 46; the reply's text goes to
// forget_password_success (code 0) or forget_password_error.
class ForgetPasswordHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        SM = injector.get<IRegisterStateMachine>();
    }
    void Execute() override;

    std::shared_ptr<IRegisterStateMachine> SM;
};

}  // namespace quorva::account
