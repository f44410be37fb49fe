#pragma once

#include <memory>

#include "account/users/UsersStates.h"
#include "platform/fsm/StateMachine.h"

namespace quorva::account {

using UsersMachine = fsm::StateMachine<UsersStates, UsersTrigger>;

// The users module's flow.
class IUsersStateMachine {
  public:
    virtual ~IUsersStateMachine() = default;

    virtual UsersMachine& States() = 0;
    virtual void States(std::shared_ptr<UsersMachine> machine) = 0;
    // Logs the trigger, then fires it.
    virtual void StateFire(UsersTrigger trigger) = 0;
};

}  // namespace quorva::account
