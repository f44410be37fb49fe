#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/models/IMainUserModel.h"
#include "common/service/ServiceHandler.h"
#include "main/signin/ISocialLoginService.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::main {

// Operation 30: sends the shared login item, completed with the build version,
// the platform and the client key; its reply moves the state machine on. The
// return code is kept and tested in full. Credentials are never logged.
class LoginHandler final : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector);
    void Execute() override;

    std::shared_ptr<common::IMainStateMachine> sm;
    std::shared_ptr<common::IMainUserModel> mainUser;
    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<ISocialLoginService> SocialService;

  private:
    void request();
    void reply(const protocol::Response& response);
};

}  // namespace quorva::main
