#pragma once

#include <memory>

#include "common/context/IContextModel.h"
#include "common/context/IModuleModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "main/modules/ModuleComponentTable.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

// Opening the registration module from the login screen.
namespace quorva::main {

// "state_register" with the first screen's name: loads the registration
// module, or says it is disabled and returns to the login.
class RegisterStateCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IModuleModel> moduleModel;
    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<ModuleComponentTable> components;  // none: every module is made
    std::shared_ptr<common::IContextModel> contexts;   // none: nothing is open
};

// "event_register_view": logs only.
class RegisterViewCommand final : public ioc::Command {
  public:
    void execute() override;
};

}  // namespace quorva::main
