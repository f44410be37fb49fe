/*
 * Runs the purchase machine's side of the work: each state command logs the machine's current
 * state, and most then hand over to the purchase service with the product or message carried by
 * the event. Start-up is a chain: ShopStartCommand fires state_initialize, whose command fires
 * state_product, whose command asks the service for the products. The commands decide nothing
 * about the purchase themselves; that is left to the service and the machine.
 */
#include "economy/shop/ShopStateCommands.h"

#include <string>

#include "common/context/EventNames.h"
#include "economy/shop/ShopViewModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::economy {
namespace {

using T = ShopTrigger;

// These stand in for a missing payload. They live as long as the program, so the accessors below
// can return references to them.
const protocol::PurchaseItem kNoPurchase{};
const common::MessageItem kNoMessage{};

}  // namespace

// The state is read from the machine when the command runs, so the line shows where the machine
// stands, not which trigger was fired.
void ShopStateCommand::logState(const char* name) const {
    log::info(std::string("ShopModule.Controllers ") + name +
              " current state:: " + fsm::describe(SM->States().state()));
}

void ShopStateCommand::logPurchase(const char* name, bool withProvider) const {
    std::string line = std::string("ShopModule.Controllers ") + name +
                       " current state:: " + fsm::describe(SM->States().state()) +
                       " product:: " + purchaseItem().ProductId.value_or(std::string());
    // Only the two commands that send a purchase onwards ask for the provider. Without a main user
    // or a provider the line ends in an empty value.
    if (withProvider) {
        const auto user = MainUser ? MainUser->UserItem() : nullptr;
        line += " provider:: " + (user ? user->Provider.value_or(std::string()) : std::string());
    }
    log::info(line);
}

// The reference points into the event's payload, or to the empty item when the payload is of
// another type; callers need no null check but may receive an item without a ProductId.
const protocol::PurchaseItem& ShopStateCommand::purchaseItem() const {
    const auto* item = event().dataAs<protocol::PurchaseItem>();
    return item ? *item : kNoPurchase;
}

const common::MessageItem& ShopStateCommand::messageItem() const {
    const auto* item = event().dataAs<common::MessageItem>();
    return item ? *item : kNoMessage;
}

void ShopStartCommand::execute() {
    log::info("ShopModule::StartCommand");
    dispatcher().dispatch(common::ViewComponentEvent::ADD,
                          common::ViewComponentItem{CONTROLLER_NAME, CONTROLLER_SCRIPT, {}});
    // The state commands must be bound by now, since this trigger sets off the chain that loads
    // the catalogue.
    SM->StateFire(T::state_initialize);
    dispatcher().dispatch(common::PrefabEvent::ADD, std::string(ShopViewModel::GlobalGiftPrefab));
}

void ShopInitializeStateCommand::execute() {
    logState("ShopInitializeStateCommand");
    // Initializing has no work of its own and moves straight on to loading the products.
    SM->StateFire(T::state_product);
}

void ShopProductStateCommand::execute() {
    logState("ShopProductStateCommand");
    IAPService->Product();
}

void ShopProductSuccessStateCommand::execute() {
    logState("ShopProductSuccessStateCommand");
    IAPService->ProductSuccess();
}

void ShopProductErrorStateCommand::execute() {
    logState("ShopProductErrorStateCommand");
    // Error states carry a MessageItem rather than a purchase, so the error commands log only the
    // state and pass the message on.
    IAPService->ProductError(messageItem());
}

void ShopPurchaseInitializeStateCommand::execute() {
    logPurchase("ShopPurchaseInitializeStateCommand", false);
    IAPService->PurchaseInitialize(purchaseItem());
}

void ShopPurchaseStateCommand::execute() {
    logPurchase("ShopPurchaseStateCommand", true);
    IAPService->Purchase(purchaseItem());
}

void ShopPurchaseSuccessStateCommand::execute() {
    logPurchase("ShopPurchaseSuccessStateCommand", false);
    IAPService->PurchaseSuccess(purchaseItem());
}

void ShopPurchaseErrorStateCommand::execute() {
    logState("ShopPurchaseErrorStateCommand");
    IAPService->PurchaseError(messageItem());
}

void ShopInternalPurchaseStateCommand::execute() {
    logPurchase("ShopInternalPurchaseStateCommand", true);
    IAPService->InternalPurchase(purchaseItem());
}

void ShopInternalPurchaseSuccessStateCommand::execute() {
    logPurchase("ShopInternalPurchaseSuccessStateCommand", false);
    IAPService->InternalPurchaseSuccess(purchaseItem());
}

void ShopInternalPurchaseErrorStateCommand::execute() {
    logState("ShopInternalPurchaseErrorStateCommand");
    IAPService->InternalPurchaseError(messageItem());
}

// Fires nothing further: the machine rests here until a purchase is begun from outside these
// commands.
void ShopReadyStateCommand::execute() {
    logState("ShopReadyStateCommand");
}

}  // namespace quorva::economy
