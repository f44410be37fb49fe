/*
 * Holds the steps that the purchase services share, between the shop state machine and the event
 * dispatcher. Requests leave as dispatched operation codes. A catalogue success runs the derived
 * service's Initialize, while an error shows its message and returns the machine to ready. inject
 * has to run first, since the other methods use the pointers without a check, except MainUser.
 */
#include "economy/shop/services/QuorvaIAPServiceBase.h"

#include "common/context/EventNames.h"
#include "common/format/MessageMarkup.h"
#include "common/validation/UserHelper.h"
#include "platform/log/Log.h"
#include "protocol/shared/CodeTable.h"
#include "protocol/shared/ItemCodes.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::economy {

using Op = protocol::ClientOperationCode;

void QuorvaIAPServiceBase::inject(ioc::Injector& injector) {
    Dispatcher = injector.get<ioc::EventDispatcher>();
    SM = injector.get<IShopStateMachine>();
    ShopModel = injector.get<common::IShopModel>();
    // May stay null; isGuest then answers false.
    MainUser = injector.tryGet<common::IMainUserModel>();
}

bool QuorvaIAPServiceBase::IsMoneyProduct(const protocol::ProductItem& product) {
    // The match is exact and case-sensitive, so "Money" or a missing slug is not a money product.
    return product.CurrencyTypeItem && product.CurrencyTypeItem->Slug == std::string("money");
}

void QuorvaIAPServiceBase::Product() {
    Dispatcher->dispatch(ioc::keyOf(Op::ShopStatus));
}

void QuorvaIAPServiceBase::ProductError(const common::MessageItem& errorItem) {
    message(errorItem.Message);
    // Fired directly rather than through ready(), so a derived override of ready() does not run
    // after a catalogue error.
    SM->StateFire(ShopTrigger::state_shop_ready);
}

void QuorvaIAPServiceBase::InternalPurchase(const protocol::PurchaseItem& item) {
    Dispatcher->dispatch(ioc::keyOf(Op::InternalPurchase), item);
}

void QuorvaIAPServiceBase::InternalPurchaseError(const common::MessageItem& errorItem) {
    message(errorItem.Message);
    ready();
}

void QuorvaIAPServiceBase::message(std::string_view text) {
    Dispatcher->dispatch(common::MessageEvent::MESSAGE, common::MessageMarkup::Message(text));
}

void QuorvaIAPServiceBase::notice(std::string_view text) {
    Dispatcher->dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(text));
}

void QuorvaIAPServiceBase::ready() {
    SM->StateFire(ShopTrigger::state_shop_ready);
}

bool QuorvaIAPServiceBase::isGuest() const {
    const auto user = MainUser ? MainUser->UserItem() : nullptr;
    return user && common::UserHelper::isLoginAsGuest(*user);
}

std::optional<protocol::ProductItem> QuorvaIAPServiceBase::product(
    const protocol::PurchaseItem& item) const {
    // A missing ProductId is looked up as an empty key.
    return ShopModel->GetProductItemByKey(item.ProductId.value_or(std::string()));
}

void QuorvaIAPServiceBase::internalRoad(protocol::PurchaseItem item) {
    // item is a by-value copy, so the caller's request keeps its own Store.
    item.Store = std::string(protocol::codeName(protocol::StoreCode::QuorvaStore));
    SM->InternalPurchase(item);
}

}  // namespace quorva::economy
