/*
 * Drives the shop from catalogue load to purchase result by firing triggers at a state table and
 * turning transitions into dispatcher events. The public methods log, then fire one trigger, with
 * an item where the trigger carries one; the table picks the target state and the entry handler
 * that announces it. AwaitReply covers the waiting states with a single timer, whose expiry goes
 * back in through the public error methods. inject has to run before triggers are fired, because
 * without a dispatcher the state changes but nobody is told.
 */
#include "economy/shop/ShopStateMachine.h"

#include <utility>

#include "common/context/IModuleContextView.h"
#include "economy/shop/ShopEvent.h"
#include "platform/engine/Component.h"
#include "platform/log/Log.h"

namespace quorva::economy {
namespace {

using S = ShopStates;
using T = ShopTrigger;

// An absent text becomes an empty string, so an item without a product id can still be logged.
std::string text(const json::Text& value) {
    return value.value_or(std::string());
}

}  // namespace

ShopStateMachine::ShopStateMachine() : states_(std::make_shared<ShopMachine>(S::initialize)) {
    using Row = fsm::Row<ShopStateMachine, S, T>;
    using M = ShopStateMachine;
    // A row reads: from state, trigger, to state, entry handler. A pair without a row has no
    // transition: state_purchase in shop_ready is not accepted, since purchase is entered only
    // from purchase_initialize. The item type a handler takes must match the parameter type its
    // trigger is declared with in the header.
    static const Row kRows[] = {
        {S::initialize, T::state_initialize, S::initialize, &M::plainEntry},
        {S::initialize, T::state_product, S::product, &M::plainEntry},
        {S::product, T::state_product_success, S::product_success, &M::plainEntry},
        {S::product, T::state_product_error, S::product_error, &M::messageEntry},
        {S::product_success, T::state_shop_ready, S::shop_ready, &M::readyEntry},
        {S::product_success, T::state_internal_purchase, S::internal_purchase, &M::purchaseEntry},
        {S::product_success, T::state_purchase_initialize, S::purchase_initialize,
         &M::purchaseEntry},
        {S::product_error, T::state_shop_ready, S::shop_ready, &M::readyEntry},
        {S::shop_ready, T::action_play_gift, S::shop_ready, &M::giftEntry},
        {S::shop_ready, T::state_purchase_initialize, S::purchase_initialize, &M::purchaseEntry},
        {S::purchase_initialize, T::action_play_gift, S::purchase_initialize, &M::giftEntry},
        {S::purchase_initialize, T::state_purchase, S::purchase, &M::purchaseEntry},
        {S::purchase_initialize, T::state_purchase_error, S::purchase_error, &M::messageEntry},
        {S::purchase, T::action_play_gift, S::purchase, &M::giftEntry},
        {S::purchase, T::state_purchase_success, S::purchase_success, &M::purchaseEntry},
        {S::purchase, T::state_internal_purchase, S::internal_purchase, &M::purchaseEntry},
        {S::purchase, T::state_purchase_error, S::purchase_error, &M::messageEntry},
        {S::purchase_success, T::action_play_gift, S::purchase_success, &M::giftEntry},
        {S::purchase_success, T::state_internal_purchase_error, S::internal_purchase_error,
         &M::messageEntry},
        {S::purchase_success, T::state_internal_purchase, S::internal_purchase, &M::purchaseEntry},
        {S::purchase_success, T::state_shop_ready, S::shop_ready, &M::readyEntry},
        {S::purchase_error, T::action_play_gift, S::purchase_error, &M::giftEntry},
        {S::purchase_error, T::state_shop_ready, S::shop_ready, &M::readyEntry},
        {S::internal_purchase, T::action_play_gift, S::internal_purchase, &M::giftEntry},
        {S::internal_purchase, T::state_internal_purchase_success, S::internal_purchase_success,
         &M::purchaseEntry},
        {S::internal_purchase, T::state_internal_purchase_error, S::internal_purchase_error,
         &M::messageEntry},
        {S::internal_purchase_success, T::action_play_gift, S::internal_purchase_success,
         &M::giftEntry},
        {S::internal_purchase_success, T::state_shop_ready, S::shop_ready, &M::readyEntry},
        {S::internal_purchase_error, T::action_play_gift, S::internal_purchase_error,
         &M::giftEntry},
        {S::internal_purchase_error, T::state_shop_ready, S::shop_ready, &M::readyEntry},
    };
    states_->addRows(kRows, *this);
    // Catches triggers that come in the wrong state. If purchase has timed out into
    // purchase_error, a late PurchaseSuccess finds no row there and ends as this log line.
    states_->onUnhandledTrigger([](S state, T trigger) {
        log::info("ShopStateMachine:: unhandled trigger " + fsm::describe(trigger) + " in state " +
                  fsm::describe(state));
    });
}

void ShopStateMachine::inject(ioc::Injector& injector) {
    Dispatcher = injector.get<ioc::EventDispatcher>();
    // May stay null; AwaitReply then starts no timer.
    contextView = injector.tryGet<common::ContextViewObject>();
}

// For triggers that carry no item, those whose rows lead to plainEntry or readyEntry. The others
// have their own methods below, which hand over the item their entry handler expects.
void ShopStateMachine::StateFire(ShopTrigger trigger) {
    log::info("ShopStateMachine::StateFire " + fsm::describe(trigger) +
              " current state:: " + fsm::describe(states_->state()));
    states_->fire(trigger);
}

void ShopStateMachine::ProductError(const common::MessageItem& errorItem) {
    log::info("ShopStateMachine::ProductError current state:: " + fsm::describe(states_->state()));
    states_->fire(productError_, errorItem);
}

// Accepted from shop_ready and also straight from product_success, before the shop has become
// ready.
void ShopStateMachine::PurchaseInitialize(const protocol::PurchaseItem& item) {
    log::info("ShopStateMachine::PurchaseInitialize " + text(item.ProductId) +
              " current state:: " + fsm::describe(states_->state()));
    states_->fire(purchaseInitialize_, item);
}

void ShopStateMachine::Purchase(const protocol::PurchaseItem& item) {
    log::info("ShopStateMachine::Purchase " + text(item.ProductId) +
              " current state:: " + fsm::describe(states_->state()));
    states_->fire(purchase_, item);
}

void ShopStateMachine::PurchaseSuccess(const protocol::PurchaseItem& item) {
    log::info("ShopStateMachine::PurchaseSuccess " + text(item.ProductId) +
              " current state:: " + fsm::describe(states_->state()));
    states_->fire(purchaseSuccess_, item);
}

// Accepted from purchase_initialize as well as purchase, so a purchase can fail before it has been
// sent on.
void ShopStateMachine::PurchaseError(const common::MessageItem& errorItem) {
    log::info("ShopStateMachine::PurchaseError current state:: " + fsm::describe(states_->state()));
    states_->fire(purchaseError_, errorItem);
}

// Has rows from product_success, purchase and purchase_success, so the internal purchase can be
// reached with or without a preceding store success.
void ShopStateMachine::InternalPurchase(const protocol::PurchaseItem& item) {
    log::info("ShopStateMachine::InternalPurchase " + text(item.ProductId) +
              " current state:: " + fsm::describe(states_->state()));
    states_->fire(internalPurchase_, item);
}

void ShopStateMachine::InternalPurchaseSuccess(const protocol::PurchaseItem& item) {
    log::info("ShopStateMachine::InternalPurchaseSuccess " + text(item.ProductId) +
              " current state:: " + fsm::describe(states_->state()));
    states_->fire(internalSuccess_, item);
}

void ShopStateMachine::InternalPurchaseError(const common::MessageItem& errorItem) {
    log::info("ShopStateMachine::InternalPurchaseError current state:: " +
              fsm::describe(states_->state()));
    states_->fire(internalError_, errorItem);
}

// The gift rows lead back to the state they start from, so playing a gift does not disturb a
// purchase under way. initialize, product, product_success and product_error have no such row.
void ShopStateMachine::PlayGift(const protocol::PlayGiftItem& item) {
    log::info("ShopStateMachine::PlayGift current state:: " + fsm::describe(states_->state()));
    states_->fire(playGift_, item);
}

// Shared first step of the entries that really change state. The timer stops before the dispatch:
// a listener may call AwaitReply for the new state, and stopping afterwards would cancel that
// fresh wait.
void ShopStateMachine::changed(const Transition& transition) {
    timeout_.stop();
    if (Dispatcher) {
        Dispatcher->dispatch(ShopEvent::STATE_CHANGE, transition.destination);
    }
}

void ShopStateMachine::plainEntry(const Transition& transition) {
    changed(transition);
    if (Dispatcher) {
        // The trigger's name is the event key: entering product sends the state change first, then
        // "state_product", which runs the command bound to it.
        Dispatcher->dispatch(fsm::enumName(transition.trigger));
    }
}

void ShopStateMachine::readyEntry(const Transition& transition) {
    changed(transition);
}

void ShopStateMachine::messageEntry(const common::MessageItem& item, const Transition& transition) {
    // Logged before changed(), so this line precedes whatever the listeners log.
    log::info("ShopStateMachine:: entered " + fsm::describe(transition.destination) + " " +
              item.Message);
    changed(transition);
    if (Dispatcher) {
        Dispatcher->dispatch(fsm::enumName(transition.trigger), item);
    }
}

// The item's receipt is a secret registered where it became known; only the
// product goes to the log.
void ShopStateMachine::purchaseEntry(const protocol::PurchaseItem& item,
                                     const Transition& transition) {
    log::info("ShopStateMachine:: entered " + fsm::describe(transition.destination) + " " +
              text(item.ProductId));
    changed(transition);
    if (Dispatcher) {
        Dispatcher->dispatch(fsm::enumName(transition.trigger), item);
    }
}

// Leaves out changed() on purpose of the timer: a gift played 5 seconds into a purchase wait must
// not stop it, and the remaining 15 seconds run on.
void ShopStateMachine::giftEntry(const protocol::PlayGiftItem& item, const Transition&) {
    if (Dispatcher) {
        Dispatcher->dispatch(ShopEvent::SHOW_GLOBAL_GIFT, item);
    }
}

// Call this after the state has been entered, because entry stops the timer and a state that is
// not current gets none. There is one timer for all waits, so a new call replaces the earlier one.
void ShopStateMachine::AwaitReply(ShopStates state, std::string message) {
    timeout_.stop();
    if (!states_->isInState(state)) {
        return;
    }
    // The timer needs an engine component to run on. When the context has no owner of that type,
    // the state waits without a limit.
    auto* host = contextView ? dynamic_cast<engine::Component*>(contextView->owner.get()) : nullptr;
    if (host == nullptr) {
        return;
    }
    // The callback holds a plain this pointer; the destructor stops the timer so that it cannot
    // fire on a destroyed machine.
    timeout_ =
        host->invoke([this, state, message = std::move(message)] { noAnswer(state, message); },
                     REPLY_TIMEOUT_SECONDS);
}

void ShopStateMachine::noAnswer(ShopStates state, const std::string& message) {
    // Checked again on expiry, so an error is raised only if the awaited state is still current.
    if (!states_->isInState(state)) {
        return;
    }
    log::warning("ShopStateMachine:: no answer from server in " + fsm::describe(state));
    // Holds its own copy of the text, since firing the error stops the timer whose callback owns
    // message.
    const common::MessageItem item{message};
    switch (state) {
        case S::product:
            ProductError(item);
            break;
        case S::purchase:
            PurchaseError(item);
            break;
        case S::internal_purchase:
            InternalPurchaseError(item);
            break;
        default:
            break;
    }
}

}  // namespace quorva::economy
