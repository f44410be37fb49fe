#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/service/ServiceHandler.h"

namespace quorva::main {

// Operation 31. A refused logout shows the server's text and returns the
// player to the lobby.
class LogoutHandler final : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector);
    void Execute() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
};

}  // namespace quorva::main
