/*
 * Connects the buy-in dialog to the room: room events refresh the view, and a Buy click is turned
 * into an amount and sent. onRegister() fills the view, adds the listeners and only then asks for
 * the bank, so even an immediate answer finds its listener. The cover goes up when a buy-in is
 * sent and comes down on request success or failure.
 */
#include "common/room_views/screens/RoomBuyInMediator.h"

#include <string>

#include "common/room_views/screens/BuyInArithmetic.h"
#include "common/rooms/RoomEvent.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::common {

void RoomBuyInMediator::inject(ioc::Injector& injector) {
    bankModel = injector.tryGet<IBankModel>();
    roomItem = injector.tryGet<protocol::RoomItem>();
    roomBuyInModel = injector.tryGet<IRoomBuyInModel>();
}

void RoomBuyInMediator::onRegister() {
    log::info("RoomBuyInMediator OnRegister");
    auto& v = view();
    if (roomItem) {
        // The view works on copies; BANK_UPDATE refreshes the bank later, while the room item
        // keeps this value.
        v.roomItem = *roomItem;
    }
    if (bankModel) {
        v.bankItem = bankModel->BankItem();
    }
    listen(v.viewDispatcher(), RoomBuyInView::CLOSE_CLICK_EVENT,
           [this] { dispatcher().dispatch(RoomEvent::HIDE_BUYIN); });
    listen(v.viewDispatcher(), RoomBuyInView::BUYIN_CLICK_EVENT,
           [this](const float& position) { onBuyIn(position); });
    listen(dispatcher(), IBankModel::BANK_UPDATE,
           ioc::EventDispatcher::Listener([this](const ioc::Event& e) {
               const auto* bank = e.dataAs<protocol::BankItem>();
               // An event without a BankItem leaves the bank and the slider as they were.
               if (bank == nullptr) {
                   log::error("RoomBuyInMediator bankUpdate:: needs a BankItem");
                   return;
               }
               log::info("RoomBuyInMediator bankUpdate:: " + std::to_string(bank->Coin));
               view().bankItem = *bank;
               view().UpdateView();
           }));
    listen(dispatcher(), RoomEvent::BUYIN_REQUEST_SUCCESS.key(),
           ioc::EventDispatcher::PlainListener([this] { view().ShowCover(false); }));
    listen(dispatcher(), RoomEvent::BUYIN_SUCCESS, [] {});
    listen(dispatcher(), RoomEvent::BUYIN_FAIL.key(),
           ioc::EventDispatcher::Listener([this](const ioc::Event& e) {
               view().ShowCover(false);
               view().ShowError(std::string(e.text().value_or("")));
           }));
    v.init();
    dispatcher().dispatch(ioc::keyOf(protocol::RoomOperationCode::RoomBuyInRequest));
}

void RoomBuyInMediator::onBuyIn(float position) {
    const auto& v = view();
    // A missing bank, credit or room counts as 0. The slider's position is not sent as it is: it
    // can be fractional (half of 101 is 50.5), and a float holds every whole number only up to
    // 16777216.
    const BuyInArithmetic::Limits limits{
        v.bankItem ? v.bankItem->Coin : 0, roomBuyInModel ? roomBuyInModel->CurrentGameCredit() : 0,
        v.roomItem ? v.roomItem->WithdrawMin : 0, v.roomItem ? v.roomItem->WithdrawMax : 0};
    const std::int64_t amount = BuyInArithmetic::DesktopAmount(position, limits);
    if (amount <= 0) {
        dispatcher().dispatch(RoomEvent::HIDE_BUYIN);
        return;
    }
    log::info("RoomBuyInMediator onBuyIn:: " + std::to_string(amount));
    // Raised before the dispatch: an answer arriving during it would lower the cover first, and
    // raising it afterwards would leave it up.
    view().ShowCover(true);
    dispatcher().dispatch(ioc::keyOf(protocol::RoomOperationCode::RoomBuyIn), amount);
}

}  // namespace quorva::common
