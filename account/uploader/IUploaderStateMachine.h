#pragma once

#include "account/uploader/UploaderStates.h"
#include "platform/fsm/StateMachine.h"

namespace quorva::account {

using UploaderMachine = fsm::StateMachine<UploaderStates, UploaderTrigger>;

// The avatar upload module's flow.
class IUploaderStateMachine {
  public:
    virtual ~IUploaderStateMachine() = default;

    virtual UploaderMachine& States() = 0;
    // Logs the trigger and the state, then fires the trigger.
    virtual void StateFire(UploaderTrigger trigger) = 0;
};

}  // namespace quorva::account
