#pragma once

#include <memory>

#include "common/context/ContextViewObject.h"
#include "common/context/ReplyDeadline.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::main {

// The answer deadline of the login request: started as the machine enters
// login_waiting. When the answer has not come by then, the login ends in
// login_error with NO_ANSWER as its text, whose screen leads back to the
// login for another try; a login not retried by itself.
class LoginReplyDeadline {
  public:
    void inject(ioc::Injector& injector) {
        MSM = injector.get<common::IMainStateMachine>();
        LoginItem = injector.get<protocol::LoginItem>();
        contextView = injector.tryGet<common::ContextViewObject>();
    }
    void Start();

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<common::ContextViewObject> contextView;

  private:
    void noAnswer();

    common::ReplyDeadline deadline_;
};

}  // namespace quorva::main
