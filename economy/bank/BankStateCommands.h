#pragma once

#include <memory>

#include "economy/bank/IBankStateMachine.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

// The commands bound to the bank machine's trigger names, and its start.
namespace quorva::economy {

// Base: the context's bank machine.
class BankStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { BSM = injector.get<IBankStateMachine>(); }

    std::shared_ptr<IBankStateMachine> BSM;
};

// "module_state_load_asset_success", after the module's own command
// ("BankModule::StartCommand"): asks for the bank.
class BankStartCommand : public BankStateCommand {
  public:
    void execute() override;
};

// "state_initialize": fires state_asset_loading, which no state accepts.
class BankInitializeStateCommand : public BankStateCommand {
  public:
    void execute() override;
};

// "state_status": dispatches 36 without data.
class BankStatusStateCommand : public BankStateCommand {
  public:
    void execute() override;
};

// "state_transfer": dispatches 37 with the event's TransferItem (none
// without one).
class BankTransferStateCommand : public BankStateCommand {
  public:
    void execute() override;
};

// "state_show": logs only.
class BankShowStateCommand : public BankStateCommand {
  public:
    void execute() override;
};

// "state_waiting": logs only; the machine never dispatches it.
class BankWaitingStateCommand : public BankStateCommand {
  public:
    void execute() override;
};

// "state_error": moves on to show.
class BankErrorStateCommand : public BankStateCommand {
  public:
    void execute() override;
};

}  // namespace quorva::economy
