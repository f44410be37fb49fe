#pragma once

#include <string>

#include "common/context/DataItems.h"
#include "common/crosscontext/MainStates.h"
#include "common/crosscontext/MainTrigger.h"
#include "platform/fsm/StateMachine.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::common {

using MainMachine = fsm::StateMachine<MainStates, MainTrigger>;

// The application's life cycle, one instance shared by every context. Every
// dispatch it makes goes to the main context's dispatcher.
class IMainStateMachine {
  public:
    virtual ~IMainStateMachine() = default;

    // The machine itself; readers test its current state.
    virtual MainMachine& States() = 0;
    virtual const MainMachine& States() const = 0;

    // Both fire the trigger; they differ only in their log line.
    virtual void ActionFire(MainTrigger trigger) = 0;
    virtual void StateFire(MainTrigger trigger) = 0;

    // The triggers that carry an argument.
    virtual void LoadContext(const common::LoadModuleItem& item) = 0;
    virtual void UpdateUserName(const std::string& username) = 0;
    virtual void UpdatePassword(const protocol::PasswordItem& item) = 0;
    virtual void GetUserProfile(const std::string& userKey) = 0;
    virtual void GetUserCoin(const std::string& userKey) = 0;
    virtual bool IsState(MainStates state) const = 0;
    // `defaultValue` names the registration module's first screen.
    virtual void LoadRegisterUserModule(const std::string& defaultValue) = 0;
};

}  // namespace quorva::common
