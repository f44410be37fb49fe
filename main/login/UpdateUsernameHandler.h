#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/service/ServiceHandler.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::main {

// Operation 45: the name the player chose, sent inside the login item.
class UpdateUsernameHandler final : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector);
    void Execute() override;

    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<common::IMainStateMachine> MSM;
};

}  // namespace quorva::main
