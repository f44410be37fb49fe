#pragma once

#include <memory>
#include <optional>

#include "economy/bank/BankStates.h"
#include "platform/fsm/StateMachine.h"
#include "protocol/shared/BankItem.h"

namespace quorva::economy {

using BankMachine = fsm::StateMachine<BankStates, BankTrigger>;

// The bank's life cycle: one status or transfer request at a time, admitted
// only while the machine rests in show.
class IBankStateMachine {
  public:
    virtual ~IBankStateMachine() = default;

    virtual BankMachine& States() = 0;
    virtual void States(std::shared_ptr<BankMachine> machine) = 0;
    virtual void StateFire(BankTrigger trigger) = 0;
    // Fires state_transfer carrying the item.
    virtual void Transfer(const protocol::TransferItem& transferItem) = 0;
    // While in waiting: the state whose request is awaited (status or
    // transfer); none otherwise, so a late reply is told from the awaited one.
    virtual std::optional<BankStates> WaitingFor() const = 0;
};

}  // namespace quorva::economy
