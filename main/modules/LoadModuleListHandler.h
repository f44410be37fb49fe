#pragma once

#include <memory>

#include "common/context/IModuleModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "common/service/ServiceHandler.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::main {

// Operation 43: asks the main server for the module list, and keeps the
// enabled entries of the reply. A refusal leads to the disconnected state
// with the server's message; a list that is absent, null or unreadable
// counts as empty.
class LoadModuleListHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector);
    void Execute() override;

    std::shared_ptr<common::IMainStateMachine> sm;
    std::shared_ptr<protocol::LoginItem> loginItem;
    std::shared_ptr<common::IModuleModel> moduleModel;

  private:
    void request();
    void reply(const protocol::Response& response);
};

}  // namespace quorva::main
