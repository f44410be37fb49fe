/*
 * Supplies a gift list view with its models and turns its three click events into purchases.
 * inject must run before onRegister, which copies the models into the view and greys the items
 * when there is no recipient. A tap then goes from the view's dispatcher to Buy, which builds the
 * purchase for the current target and starts it on the state machine.
 */
#include "economy/shop/gifts/views/GiftListMedaitor.h"

#include "economy/shop/gifts/GiftPurchase.h"
#include "platform/log/Log.h"

namespace quorva::economy {

void GiftListMedaitor::inject(ioc::Injector& injector) {
    soundModel = injector.tryGet<common::ISoundModel>();
    SM = injector.get<IShopStateMachine>();
    spineModel = injector.tryGet<common::ISpineModel>();
    giftShopModel = injector.get<IGiftShopModel>();
    configModel = injector.tryGet<common::IConfigModel>();
}

void GiftListMedaitor::Buy(IShopStateMachine& SM, const IGiftShopModel& giftShopModel,
                           const protocol::ProductItem& gift, protocol::RecipientTypeCode type) {
    const auto item = GiftPurchase(giftShopModel.Target(), gift, type);
    if (!item) {
        log::warning("GiftShop:: no recipient, no purchase of " + gift.Key.value_or(""));
        return;
    }
    SM.PurchaseInitialize(*item);
}

void GiftListMedaitor::onRegister() {
    auto& v = view();
    v.soundModel = soundModel;
    v.spineModel = spineModel;
    v.imageConfig = configModel ? configModel->ImageConfig() : nullptr;
    v.SetEnabled(giftShopModel->Target().has_value());
    using T = protocol::RecipientTypeCode;
    const auto on = [this](const ioc::Key<protocol::ProductItem>& key, T type) {
        listen(view().viewDispatcher(), key, [this, type](const protocol::ProductItem& gift) {
            Buy(*SM, *giftShopModel, gift, type);
        });
    };
    on(GiftListView::CLICK_SEND_ALL_EVENT, T::All);
    on(GiftListView::CLICK_SEND_EVENT, T::Private);
    // Same recipient type as the send-all event, so in Buy only the gift itself tells a room gift
    // from a global one.
    on(GiftListView::CLICK_ROOM_EVENT, T::All);
}

}  // namespace quorva::economy
