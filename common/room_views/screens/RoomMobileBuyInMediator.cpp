/*
 * Connects the buy-in dialog to the room's dispatcher. Registration fills the view from the
 * injected models, subscribes, and only then initialises the view and sends the buy-in request. A
 * successful request makes the view recompute its limits and drop its cover, and a bank update
 * recomputes them with the new bank. A Buy click raises the cover and sends the amount, while
 * closing is a HIDE_BUYIN event.
 */
#include "common/room_views/screens/RoomMobileBuyInMediator.h"

#include "common/rooms/RoomEvent.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::common {

void RoomMobileBuyInMediator::inject(ioc::Injector& injector) {
    bankModel = injector.tryGet<IBankModel>();
    roomItem = injector.tryGet<protocol::RoomItem>();
    roomSoundModel = injector.tryGet<ISoundModel>();
    roomBuyInModel = injector.tryGet<IRoomBuyInModel>();
}

void RoomMobileBuyInMediator::onRegister() {
    log::info("RoomBuyInMediator_2::OnRegister");
    auto& v = view();
    if (roomItem) {
        // The view gets its own copy, so later changes to the shared room do not reach it.
        v.roomItem = *roomItem;
    }
    if (bankModel) {
        v.bankItem = bankModel->BankItem();
    }
    v.roomSoundModel = roomSoundModel;
    v.roomBuyInModel = roomBuyInModel;
    listen(v.viewDispatcher(), RoomMobileBuyInView::CLOSE_CLICK_EVENT, [this] { onClose(); });
    listen(v.viewDispatcher(), RoomMobileBuyInView::BUYIN_CLICK_EVENT.key(),
           ioc::EventDispatcher::Listener([this](const ioc::Event& e) { onBuyIn(e); }));
    listen(dispatcher(), IBankModel::BANK_UPDATE,
           ioc::EventDispatcher::Listener([this](const ioc::Event& e) { bankUpdate(e); }));
    listen(dispatcher(), RoomEvent::BUYIN_REQUEST_SUCCESS.key(),
           ioc::EventDispatcher::PlainListener([this] { view().buyinRequestSuccess(); }));
    listen(dispatcher(), RoomEvent::BUYIN_SUCCESS, [] {});
    listen(dispatcher(), RoomEvent::BUYIN_FAIL, [this] {
        view().ShowCover(false);
        dispatcher().dispatch(RoomEvent::HIDE_BUYIN);
    });
    v.init();
    // Sent last, so the listeners and the wired view are in place even if an answer arrives during
    // the dispatch.
    dispatcher().dispatch(ioc::keyOf(protocol::RoomOperationCode::RoomBuyInRequest));
}

void RoomMobileBuyInMediator::onRemove() {
    log::info("RoomBuyInMediator_2::OnRemove");
}

void RoomMobileBuyInMediator::onClose() {
    dispatcher().dispatch(RoomEvent::HIDE_BUYIN);
}

void RoomMobileBuyInMediator::onBuyIn(const ioc::Event& event) {
    const auto amount = event.number();
    if (!amount) {
        log::error("RoomBuyInMediator onBuyIn:: needs a number");
        return;
    }
    // A missing bank counts as 0 coins.
    const std::int64_t coin = bankModel && bankModel->BankItem() ? bankModel->BankItem()->Coin : 0;
    const std::int64_t sent = BuyInArithmetic::BuyAmount(*amount, coin);
    if (sent <= 0) {
        dispatcher().dispatch(RoomEvent::HIDE_BUYIN);
        return;
    }
    log::info("RoomBuyInMediator onBuyIn:: " + std::to_string(sent));
    // The cover goes up before the dispatch: a failure reported during it lowers the cover, and
    // the reverse order would leave it up.
    view().ShowCover(true);
    dispatcher().dispatch(ioc::keyOf(protocol::RoomOperationCode::RoomBuyIn), sent);
}

void RoomMobileBuyInMediator::bankUpdate(const ioc::Event& event) {
    const auto* bank = event.dataAs<protocol::BankItem>();
    if (bank == nullptr) {
        log::error("RoomBuyInMediator bankUpdate:: needs a BankItem");
        return;
    }
    log::info("RoomBuyInMediator bankUpdate:: " + std::to_string(bank->Coin));
    // UpdateView reads bankItem, so the new bank has to be stored first.
    view().bankItem = *bank;
    view().UpdateView();
}

}  // namespace quorva::common
