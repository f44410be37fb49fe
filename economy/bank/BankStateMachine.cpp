/*
 * Drives the bank through its states from one transition table, and announces each entered state
 * except waiting by dispatching the trigger's name. A normal round goes show, status or transfer,
 * waiting, then show again, or error and from there show. Entering waiting records which request
 * is pending and starts the reply timer; every other entry stops that timer. Handlers ask
 * WaitingFor to tell an awaited reply from a late one.
 */
#include "economy/bank/BankStateMachine.h"

#include <string>
#include <utility>

#include "common/context/EventNames.h"
#include "common/context/IModuleContextView.h"
#include "common/format/MessageMarkup.h"
#include "common/views/ViewModel.h"
#include "platform/engine/Component.h"
#include "platform/log/Log.h"

namespace quorva::economy {
namespace {

using S = BankStates;
using T = BankTrigger;

}  // namespace

BankStateMachine::BankStateMachine() : states_(std::make_shared<BankMachine>(S::initialize)) {
    log::info("BankStateMachine");
    using Row = fsm::Row<BankStateMachine, S, T>;
    // Requests are admitted by what is absent here: waiting accepts neither state_status nor
    // state_transfer, so a second request has no row and is dropped. The first row leads back into
    // its own state so that its trigger name is still dispatched.
    static const Row kRows[] = {
        {S::initialize, T::state_initialize, S::initialize, &BankStateMachine::stateChanged},
        {S::initialize, T::state_status, S::status, &BankStateMachine::stateChanged},
        {S::status, T::state_waiting, S::waiting, &BankStateMachine::startWaiting},
        {S::transfer, T::state_waiting, S::waiting, &BankStateMachine::startWaiting},
        {S::waiting, T::state_error, S::error, &BankStateMachine::stateChanged},
        {S::waiting, T::state_show, S::show, &BankStateMachine::stateChanged},
        {S::show, T::state_status, S::status, &BankStateMachine::stateChanged},
        {S::show, T::state_transfer, S::transfer, &BankStateMachine::onTransfer},
        {S::error, T::state_show, S::show, &BankStateMachine::stateChanged},
    };
    states_->addRows(kRows, *this);
    states_->onUnhandledTrigger([](S, T) {});
}

void BankStateMachine::inject(ioc::Injector& injector) {
    dispatcher = injector.get<ioc::EventDispatcher>();
    contextView = injector.tryGet<common::ContextViewObject>();
}

void BankStateMachine::StateFire(BankTrigger trigger) {
    log::info("StateFire:: " + fsm::describe(trigger) +
              " current state:: " + fsm::describe(states_->state()));
    states_->fire(trigger);
}

void BankStateMachine::Transfer(const protocol::TransferItem& transferItem) {
    log::info("Transfer::  current state:: " + fsm::describe(states_->state()));
    // The typed trigger carries the item into onTransfer; firing the bare trigger through
    // StateFire has no item to give.
    states_->fire(_transferTrigger, transferItem);
}

std::optional<BankStates> BankStateMachine::WaitingFor() const {
    // waitingFor_ keeps its old value after waiting ends, so the state has to be checked before it
    // is returned.
    if (!states_->isInState(S::waiting)) {
        return std::nullopt;
    }
    return waitingFor_;
}

void BankStateMachine::stateChanged(const Transition& transition) {
    log::info("BankStateMachine:: stateChanged CurrentState::" +
              fsm::describe(transition.destination) + " ");
    // Stopped before the dispatch, because a command reached by it may fire state_waiting and
    // start a new timer, which a later stop would cancel.
    timeout_.stop();
    if (dispatcher) {
        dispatcher->dispatch(fsm::enumName(transition.trigger));
    }
}

void BankStateMachine::onTransfer(const protocol::TransferItem& item,
                                  const Transition& transition) {
    log::info("BankStateMachine:: stateChanged CurrentState::" +
              fsm::describe(transition.destination) + " ");
    timeout_.stop();
    if (dispatcher) {
        dispatcher->dispatch(fsm::enumName(T::state_transfer), item);
    }
}

// Entering waiting dispatches nothing; it starts the reply timer.
void BankStateMachine::startWaiting(const Transition& transition) {
    log::info("BankStateMachine:: stateChanged CurrentState::" +
              fsm::describe(transition.destination) + " ");
    waitingFor_ = transition.source;
    timeout_.stop();
    auto* host = contextView ? dynamic_cast<engine::Component*>(contextView->owner.get()) : nullptr;
    // Without a component to run the timer, waiting lasts until a handler fires error or show.
    if (host == nullptr) {
        return;
    }
    const BankStates from = transition.source;
    // The lambda holds a bare this, which is why the destructor stops the handle.
    timeout_ = host->invoke([this, from] { noAnswer(from); }, REPLY_TIMEOUT_SECONDS);
}

void BankStateMachine::noAnswer(BankStates from) {
    if (!states_->isInState(S::waiting)) {
        return;
    }
    log::warning("BankStateMachine:: no answer from server after " + fsm::describe(from));
    StateFire(T::state_error);
    // A transfer has put up the waiting overlay, so it must be taken down here; a status request
    // shows none and ends without a message.
    if (from != S::transfer || !dispatcher) {
        return;
    }
    dispatcher->dispatch(common::MessageEvent::MESSAGE, common::MessageMarkup::Message(NO_ANSWER));
    dispatcher->dispatch(common::PrefabEvent::REMOVE,
                         std::string(common::GameViewModel::WaitingPrefab));
}

}  // namespace quorva::economy
