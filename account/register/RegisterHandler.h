#pragma once

#include <memory>

#include "account/register/IRegisterStateMachine.h"
#include "common/service/ServiceHandler.h"

namespace quorva::account {

// 71: sends the RegisterItem as JSON under 35 (ConfirmPassword null); a reply
// with code 0 and a readable UserItem under 35 moves to register_success,
// anything else to register_error with the server's text.
class RegisterHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        SM = injector.get<IRegisterStateMachine>();
    }
    void Execute() override;

    std::shared_ptr<IRegisterStateMachine> SM;
};

}  // namespace quorva::account
