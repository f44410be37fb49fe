/*
 * Moves the bonus wheel through a fixed table of permitted transitions and announces each entry to
 * the rest of the module. StateFire passes a trigger to the inner machine, which finds the row for
 * the current state and calls entered. That method ends the old spin timeout, arms a new one when
 * a spin begins, and dispatches the events to which views and commands are bound. inject must run
 * before the first trigger, because entered dispatches nothing without a dispatcher.
 */
#include "economy/bonus/BonusStateMachine.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/context/IModuleContextView.h"
#include "platform/engine/Component.h"
#include "platform/log/Log.h"

namespace quorva::economy {
namespace {

using S = BonusStates;
using T = BonusTrigger;

// The pairing has to be written out because the names do not follow one pattern: bonus_waiting
// goes with state_bonus_waiting, but bonus_spin_waiting goes with state_spin_waiting.
struct Entry {
    S state;
    T trigger;
};

constexpr Entry kEntries[] = {
    {S::initialize, T::state_initialize},           {S::status, T::state_status},
    {S::status_waiting, T::state_status_waiting},   {S::status_success, T::state_status_success},
    {S::bonus_waiting, T::state_bonus_waiting},     {S::bonus_ready, T::state_bonus_ready},
    {S::bonus_spin_waiting, T::state_spin_waiting}, {S::bonus_spin_success, T::state_spin_success},
    {S::bonus_spin_error, T::state_spin_error},     {S::error, T::state_error},
};

}  // namespace

BonusTrigger BonusStateMachine::EntryTrigger(BonusStates state) {
    for (const auto& e : kEntries) {
        if (e.state == state) {
            return e.trigger;
        }
    }
    // All ten states are in the table, so this is reached only for a value outside the enum or for
    // a state added without an entry.
    return T::state_error;
}

// Construction puts the machine in initialize without calling entered, so no event goes out until
// state_initialize is fired and takes the row from initialize to itself.
BonusStateMachine::BonusStateMachine() : states_(std::make_shared<BonusMachine>(S::initialize)) {
    log::info("BonusStateMachine");
    using Row = fsm::Row<BonusStateMachine, S, T>;
    constexpr auto on = &BonusStateMachine::entered;
    // A pair of state and trigger without a row has no effect. For example, state_bonus_ready from
    // a countdown that ends in bonus_spin_waiting does not disturb the spin.
    static const Row kRows[] = {
        {S::initialize, T::state_initialize, S::initialize, on},
        {S::initialize, T::state_status, S::status, on},
        {S::status, T::state_status_waiting, S::status_waiting, on},
        {S::status_waiting, T::state_status_success, S::status_success, on},
        {S::status_success, T::state_bonus_waiting, S::bonus_waiting, on},
        {S::status_success, T::state_bonus_ready, S::bonus_ready, on},
        {S::bonus_waiting, T::state_bonus_ready, S::bonus_ready, on},
        {S::bonus_ready, T::state_spin_waiting, S::bonus_spin_waiting, on},
        {S::bonus_spin_waiting, T::state_spin_success, S::bonus_spin_success, on},
        {S::bonus_spin_waiting, T::state_spin_error, S::bonus_spin_error, on},
        {S::bonus_spin_waiting, T::state_bonus_waiting, S::bonus_waiting, on},
        {S::bonus_spin_success, T::state_bonus_waiting, S::bonus_waiting, on},
        {S::bonus_spin_error, T::state_bonus_waiting, S::bonus_waiting, on},
        // A spin answered after its wheel was closed: the countdown runs again
        // from the spin's LastBonusAt, not from the one the close found.
        {S::bonus_waiting, T::state_spin_success, S::bonus_waiting, on},
        {S::bonus_ready, T::state_spin_success, S::bonus_waiting, on},
    };
    states_->addRows(kRows, *this);
    // The empty handler is what makes a trigger without a row harmless. Callers such as the timer
    // and the reply handlers fire without checking the state first.
    states_->onUnhandledTrigger([](S, T) {});
}

void BonusStateMachine::inject(ioc::Injector& injector) {
    dispatcher = injector.get<ioc::EventDispatcher>();
    contextView = injector.tryGet<common::ContextViewObject>();
}

void BonusStateMachine::StateFire(BonusTrigger trigger) {
    log::info("BonusStateMachine StateFire:: " + fsm::describe(trigger) +
              " current state:: " + fsm::describe(states_->state()));
    states_->fire(trigger);
}

void BonusStateMachine::entered(const Transition& transition) {
    // This comes before the new timeout is armed, so leaving bonus_spin_waiting by any row, such
    // as a reply in time, cancels the wait.
    timeout_.stop();
    if (transition.destination == S::bonus_spin_waiting) {
        auto* host =
            contextView ? dynamic_cast<engine::Component*>(contextView->owner.get()) : nullptr;
        if (host != nullptr) {
            timeout_ = host->invoke([this] { noAnswer(); }, SPIN_TIMEOUT_SECONDS);
        }
    }
    if (!dispatcher) {
        return;
    }
    // The state goes out first, so its listeners see this state before a command bound to the
    // trigger name can fire the machine onward.
    dispatcher->dispatch(STATE_CHANGE, transition.destination);
    dispatcher->dispatch(fsm::enumName(EntryTrigger(transition.destination)));
}

void BonusStateMachine::noAnswer() {
    // The timeout counts only while the spin is still open; in another state neither the toast nor
    // the trigger is wanted.
    if (!states_->isInState(S::bonus_spin_waiting)) {
        return;
    }
    log::warning("BonusStateMachine:: no answer to the spin");
    if (dispatcher) {
        dispatcher->dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(NO_ANSWER));
    }
    StateFire(T::state_spin_error);
}

}  // namespace quorva::economy
