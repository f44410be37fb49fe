#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/AccountItems.h"

// The work of the user-name states, entered when the server asks the account
// for a user name before it signs in.
namespace quorva::main {

// "state_update_username": the change-user-name screen is shown.
class UpdateUserNameStateCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { MSM = injector.get<common::IMainStateMachine>(); }
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
};

// "state_update_username_waiting" with the name: operation code 45.
class UpdateUserNameWaitingStateCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { MSM = injector.get<common::IMainStateMachine>(); }
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
};

// "state_update_username_success": signs in anew with the new name.
class UpdateUserNameSuccessStateCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<protocol::LoginItem> LoginItem;
};

// "state_update_username_fail": asks for a name again.
class UpdateUserNameFailStateCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { MSM = injector.get<common::IMainStateMachine>(); }
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
};

}  // namespace quorva::main
