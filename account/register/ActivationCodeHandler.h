#pragma once

#include <memory>

#include "account/register/IRegisterStateMachine.h"
#include "common/service/ServiceHandler.h"

namespace quorva::account {

// 73: sends the address under 46; the reply's text goes to
// activation_code_success (code 0) or activation_code_error.
class ActivationCodeHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        SM = injector.get<IRegisterStateMachine>();
    }
    void Execute() override;

    std::shared_ptr<IRegisterStateMachine> SM;
};

}  // namespace quorva::account
