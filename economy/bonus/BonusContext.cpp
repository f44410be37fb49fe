/*
 * Wires the bonus module together: which classes stand behind its interfaces, which mediators
 * serve its views, and which command answers each key. Once the assets are loaded,
 * BonusStartCommand fires the first trigger, and the state commands carry the flow on from there,
 * dispatching operation codes that StatusHandler and SpinHandler pick up.
 */
#include "economy/bonus/BonusContext.h"

#include "common/context/EventNames.h"
#include "common/lifecycle/ModuleStartCommand.h"
#include "common/lifecycle/ModuleStateCommands.h"
#include "economy/bonus/BonusModel.h"
#include "economy/bonus/BonusStateCommands.h"
#include "economy/bonus/BonusStateMachine.h"
#include "economy/bonus/BonusViewModel.h"
#include "economy/bonus/TimerBonusModel.h"
#include "economy/bonus/handlers/BonusStatusRetry.h"
#include "economy/bonus/handlers/SpinHandler.h"
#include "economy/bonus/handlers/StatusHandler.h"
#include "economy/bonus/views/BonusScreens.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::economy {

// The base bindings come first, so the module's own are laid on top of them.
void BonusContext::mapBindings() {
    ModuleContext::mapBindings();
    bindInjections();
    BindBonusMediators(mediationBinder());
    bindCommands();
}

void BonusContext::bindInjections() {
    auto& in = injector();
    in.bindSingleton<IBonusStateMachine, BonusStateMachine>();
    in.bindSingleton<common::IViewModel, BonusViewModel>();
    in.bindSingleton<IBonusModel, BonusModel>();
    in.bindSingleton<ITimerBonusModel, TimerBonusModel>();
    // Bound to itself, as it has no interface; being a singleton, its users share one instance.
    in.bindSingleton<BonusStatusRetry, BonusStatusRetry>();
}

void BonusContext::bindCommands() {
    using T = BonusTrigger;
    using Op = protocol::ClientOperationCode;
    auto& c = commandBinder();
    // Two kinds of key meet here: operation codes lead to handlers, triggers to state commands. A
    // new trigger that should do work needs its own line.
    c.bind<StatusHandler>(ioc::keyOf(Op::BonusStatus));
    c.bind<SpinHandler>(ioc::keyOf(Op::BonusSpin));
    c.bind<BonusInitializeStateCommand>(ioc::keyOf(T::state_initialize));
    c.bind<BonusStatusStateCommand>(ioc::keyOf(T::state_status));
    c.bind<BonusStatusWaitingStateCommand>(ioc::keyOf(T::state_status_waiting));
    c.bind<BonusStatusSuccessStateCommand>(ioc::keyOf(T::state_status_success));
    c.bind<BonusReadyStateCommand>(ioc::keyOf(T::state_bonus_ready));
    c.bind<BonusWaitingStateCommand>(ioc::keyOf(T::state_bonus_waiting));
    c.bind<BonusSpinWaitingStateCommand>(ioc::keyOf(T::state_spin_waiting));
    c.bind<BonusSpinSuccessStateCommand>(ioc::keyOf(T::state_spin_success));
    c.bind<BonusSpinErrorStateCommand>(ioc::keyOf(T::state_spin_error));
    c.bindOnce<common::ModuleStartCommand>(common::QRContextEvent::START);
    // This key is a plain string and must match the name dispatched after loading, letter for
    // letter.
    c.bindOnce<common::ModuleLoadAssetSuccessStateCommand, BonusStartCommand>(
        "module_state_load_asset_success");
}

}  // namespace quorva::economy
