/*
 * Wires up the bank module. mapBindings runs the common module bindings first and then adds the
 * bridge entry, the models, the mediations and the commands. The bank model is bound across
 * contexts, while the view model, state machine and give model are bound as singletons through
 * this context's injector. State triggers, server codes and named events all become keys of one
 * command binder, which is where to look for the class that handles any of them.
 */
#include "economy/bank/BankContext.h"

#include <memory>

#include "common/context/EventNames.h"
#include "common/lifecycle/ModuleStartCommand.h"
#include "common/lifecycle/ModuleStateCommands.h"
#include "economy/bank/BankEvent.h"
#include "economy/bank/BankGiveModel.h"
#include "economy/bank/BankModel.h"
#include "economy/bank/BankStateCommands.h"
#include "economy/bank/BankStateMachine.h"
#include "economy/bank/BankViewModel.h"
#include "economy/bank/ForwardBankGiveCommand.h"
#include "economy/bank/handlers/BankStatusHandler.h"
#include "economy/bank/handlers/BankTransferHandler.h"
#include "economy/bank/handlers/TransferEventHandler.h"
#include "economy/bank/views/BankScreens.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::economy {

void BankContext::mapBindings() {
    ModuleContext::mapBindings();
    // Dropping an existing entry first means that mapping the bindings again does not build on one
    // left by an earlier context.
    bridge().unbind(BankEvent::BANK_GIVE);
    bridge().bind(BankEvent::BANK_GIVE);
    bindInjections();
    BindBankMediators(mediationBinder());
    bindCommands();
}

void BankContext::bindInjections() {
    auto& in = injector();
    // The bank shared by every context is the run's one instance: the one the
    // screens already hold when there is one, else a new one.
    std::shared_ptr<common::IBankModel> bank = in.tryGet<common::IBankModel>();
    // A new bank is made only when the injector has none, so balances received before this module
    // opened are kept.
    if (!bank) {
        bank = in.make<BankModel>();
    }
    // The instance has to be fetched before its binding is dropped here. Binding it back by value
    // keeps the same object, so those who already hold it and those who inject it later share one
    // bank.
    in.unbindCrossContext<common::IBankModel>();
    in.bindCrossContextValue<common::IBankModel>(bank);
    in.bindSingleton<common::IViewModel, BankViewModel>();
    in.bindSingleton<IBankStateMachine, BankStateMachine>();
    in.bindSingleton<IBankGiveModel, BankGiveModel>();
}

void BankContext::bindCommands() {
    using T = BankTrigger;
    using Op = protocol::ClientOperationCode;
    auto& c = commandBinder();
    c.bind<BankInitializeStateCommand>(ioc::keyOf(T::state_initialize));
    c.bind<BankStatusStateCommand>(ioc::keyOf(T::state_status));
    c.bind<BankTransferStateCommand>(ioc::keyOf(T::state_transfer));
    c.bind<BankWaitingStateCommand>(ioc::keyOf(T::state_waiting));
    c.bind<BankShowStateCommand>(ioc::keyOf(T::state_show));
    c.bind<BankErrorStateCommand>(ioc::keyOf(T::state_error));
    // The same key as the bridge entry in mapBindings: the bridge carries the event between
    // contexts, and this binding turns it into a command here.
    c.bind<ForwardBankGiveCommand>(BankEvent::BANK_GIVE);
    c.bind<BankStatusHandler>(ioc::keyOf(Op::BankStatus));
    // Transfer belongs to LobbyEventCode and BankTransfer below to ClientOperationCode; they are
    // separate keys with separate handlers despite the similar names.
    c.bind<TransferEventHandler>(ioc::keyOf(protocol::LobbyEventCode::Transfer));
    c.bind<BankTransferHandler>(ioc::keyOf(Op::BankTransfer));
    c.bindOnce<common::ModuleStartCommand>(common::QRContextEvent::START);
    // Two commands share this key, the common load-success command listed first and the bank's own
    // start second.
    c.bindOnce<common::ModuleLoadAssetSuccessStateCommand, BankStartCommand>(
        "module_state_load_asset_success");
}

}  // namespace quorva::economy
