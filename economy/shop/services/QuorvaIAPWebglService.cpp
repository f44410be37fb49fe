/*
 * Chooses the road for each purchase: PurchaseInitialize passes straight on to the machine's
 * Purchase, and Purchase here looks the product up and picks web payment or internal booking. Each
 * final outcome ends in ready().
 */
#include "economy/shop/services/QuorvaIAPWebglService.h"

#include "protocol/shared/ServerCodes.h"

namespace quorva::economy {

void QuorvaIAPWebglService::Initialize() {
    SM->StateFire(ShopTrigger::state_shop_ready);
}

void QuorvaIAPWebglService::PurchaseInitialize(const protocol::PurchaseItem& item) {
    SM->Purchase(item);
}

void QuorvaIAPWebglService::Purchase(const protocol::PurchaseItem& item) {
    const auto found = product(item);
    // A product not found in the catalogue also takes the internal road. The guest check comes
    // later, so it covers money products only.
    if (!found || !IsMoneyProduct(*found)) {
        internalRoad(item);
        return;
    }
    if (isGuest()) {
        SM->PurchaseError(common::MessageItem{std::string(GUEST_NOT_ALLOWED)});
        return;
    }
    Dispatcher->dispatch(ioc::keyOf(protocol::ClientOperationCode::PaypalPayment), item);
}

void QuorvaIAPWebglService::PurchaseSuccess(const protocol::PurchaseItem&) {
    ready();
}

void QuorvaIAPWebglService::PurchaseError(const common::MessageItem& errorItem) {
    message(errorItem.Message);
    ready();
}

void QuorvaIAPWebglService::InternalPurchaseSuccess(const protocol::PurchaseItem&) {
    notice(COMPLETED);
    ready();
}

}  // namespace quorva::economy
