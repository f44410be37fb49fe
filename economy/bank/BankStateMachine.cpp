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

// One row per permitted transition.
struct Row {
    S from;
    T trigger;
    S to;
};

constexpr Row kRows[] = {
    {S::initialize, T::state_initialize, S::initialize},
    {S::initialize, T::state_status, S::status},
    {S::status, T::state_waiting, S::waiting},
    {S::transfer, T::state_waiting, S::waiting},
    {S::waiting, T::state_error, S::error},
    {S::waiting, T::state_show, S::show},
    {S::show, T::state_status, S::status},
    {S::show, T::state_transfer, S::transfer},
    {S::error, T::state_show, S::show},
};

}  // namespace

BankStateMachine::BankStateMachine() : states_(std::make_shared<BankMachine>(S::initialize)) {
    log::info("BankStateMachine");
    auto& m = *states_;
    for (const auto& row : kRows) {
        m.configure(row.from).permit(row.trigger, row.to);
    }
    auto entered = [this](const BankMachine::TransitionType& t) { stateChanged(t.destination); };
    m.configure(S::initialize).onEntryFrom(T::state_initialize, entered);
    for (S s : {S::status, S::show, S::error}) {
        m.configure(s).onEntry(entered);
    }
    m.configure(S::transfer)
        .onEntryFrom(_transferTrigger, [this](const protocol::TransferItem& item,
                                              const BankMachine::TransitionType&) {
            stateChanged(S::transfer);
            if (dispatcher) {
                dispatcher->dispatch(fsm::enumName(T::state_transfer), item);
            }
        });
    m.configure(S::waiting).onEntry([this](const BankMachine::TransitionType& t) {
        stateChanged(S::waiting);
        startWaiting(t.source);
    });
    m.onUnhandledTrigger([](S, T) {});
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
    states_->fire(_transferTrigger, transferItem);
}

std::optional<BankStates> BankStateMachine::WaitingFor() const {
    if (!states_->isInState(S::waiting)) {
        return std::nullopt;
    }
    return waitingFor_;
}

void BankStateMachine::stateChanged(BankStates state) {
    log::info("BankStateMachine:: stateChanged CurrentState::" + fsm::describe(state) + " ");
    if (state != S::waiting) {
        timeout_.stop();
    }
    if (!dispatcher || state == S::waiting || state == S::transfer) {
        return;
    }
    dispatcher->dispatch(fsm::enumName(static_cast<T>(static_cast<int>(state))));
}

void BankStateMachine::startWaiting(BankStates from) {
    waitingFor_ = from;
    timeout_.stop();
    auto* host = contextView ? dynamic_cast<engine::Component*>(contextView->owner.get()) : nullptr;
    if (host == nullptr) {
        return;
    }
    timeout_ = host->invoke([this, from] { noAnswer(from); }, REPLY_TIMEOUT_SECONDS);
}

void BankStateMachine::noAnswer(BankStates from) {
    if (!states_->isInState(S::waiting)) {
        return;
    }
    log::warning("BankStateMachine:: no answer from server after " + fsm::describe(from));
    StateFire(T::state_error);
    if (from != S::transfer || !dispatcher) {
        return;
    }
    dispatcher->dispatch(common::MessageEvent::MESSAGE, common::MessageMarkup::Message(NO_ANSWER));
    dispatcher->dispatch(common::PrefabEvent::REMOVE,
                         std::string(common::GameViewModel::WaitingPrefab));
}

}  // namespace quorva::economy
