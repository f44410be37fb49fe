/*
 * Shows the room name, the bank's coins and the user's own buy-in credit on the table view. inject
 * fetches the models, and onRegister sets up the view and the listeners. Apart from the buy-in
 * click, each event heard leads to refresh, which reads the values afresh, so no copy of them is
 * kept here.
 */
#include "games/tienlen/views/TienLenStandInTableMediator.h"

#include "common/rooms/RoomEvent.h"
#include "games/tienlen/TienLenEvent.h"
#include "platform/log/Log.h"
#include "protocol/tienlen/TienLenCodes.h"

namespace quorva::games::tienlen {

// refresh and ownCredit cope with the first three being null; gameModel is required.
void TienLenStandInTableMediator::inject(ioc::Injector& injector) {
    roomItem = injector.tryGet<protocol::RoomItem>();
    bankModel = injector.tryGet<common::IBankModel>();
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    gameModel = injector.get<ITienLenGameModel>();
}

void TienLenStandInTableMediator::onRegister() {
    using common::RoomEvent;
    view().Init();
    listen(view().viewDispatcher(), common::StandInTableView::BUYIN_CLICK,
           [this] { dispatcher().dispatch(RoomEvent::SHOW_BUYIN, ownCredit()); });
    listen(dispatcher(), RoomEvent::HIDE_BUYIN, [this] { refresh(); });
    listen(dispatcher(), common::IBankModel::BANK_UPDATE, [this] { refresh(); });
    listen(dispatcher(), TienLenEvent::Events::TIENLEN_UPDATE_PLAYER, [this] { refresh(); });
    refresh();
    // Sent last, when the listeners are in place for the updates it may bring.
    dispatcher().dispatch(ioc::keyOf(protocol::tienlen::TienLenOperationCode::Status));
}

std::int64_t TienLenStandInTableMediator::ownCredit() const {
    for (std::int32_t i = 0; i < protocol::tienlen::kSeatCount; ++i) {
        const auto record = gameModel->GetPlayer(i)->PlayerItem();
        if (record && mainUserModel && mainUserModel->IsMe(record->UserKey.value_or(""))) {
            return record->BuyInCredit;
        }
    }
    // No seat holds the user, or the user model is absent, so the credit shows as 0.
    return 0;
}

void TienLenStandInTableMediator::refresh() {
    const auto& bank = bankModel ? bankModel->BankItem() : std::nullopt;
    const std::string name = roomItem ? roomItem->Name.value_or("") : std::string();
    view().Show(name, bank ? bank->Coin : 0, ownCredit());
}

}  // namespace quorva::games::tienlen
