/*
 * Brings a seat's credit up to date after a buy-in and tells the views. The user's key picks the
 * seat; if it is also the own key, the table balance follows and the buy-in dialog is closed.
 */
#include "games/texas/handlers/events/TexasHoldemBuyInEventHandler.h"

#include "common/rooms/RoomEvent.h"
#include "games/texas/handlers/TexasSeats.h"
#include "games/texas/views/TexasHoldemViewEvent.h"

namespace quorva::games::texas {

void TexasHoldemBuyInEventHandler::Handle(const protocol::Event& pushed) {
    log::info(" -TexasHoldemBuyInEventHandler:: Event Code::" + std::to_string(pushed.Code()));
    const auto buyin = payload<protocol::texas::TexasBuyin>(
        pushed, protocol::texas::TexasParameterKey::Buyin, name());
    if (!buyin) {
        return;
    }
    if (!buyin->BuyinInfo) {
        log::error("TexasHoldemBuyInEventHandler:: dropped a buy-in without BuyinInfo");
        return;
    }
    const auto& b = *buyin->BuyinInfo;
    const std::string key = b.UserKey.value_or("");
    const auto seat = ManagerPlayers->GetPlayer(key);
    if (!seat) {
        log::warning("TexasHoldemBuyInEventHandler:: ignored a buy-in of a user holding no seat");
        return;
    }
    // The credit in the event replaces the old one and is not added to it: a seat at 200 that
    // receives 500 then holds 500. It is set first because the money event reads it back from the
    // seat.
    seat->Credit(b.Credit);
    const bool mine = key == seats::ownKey(UserModel.get());
    UpdateMoneyData money;
    money.IsMe = mine;
    money.Position = seat->PosOnClient();
    money.Money = seat->Credit();
    dispatcher().dispatch(TexasHoldemViewEvent::View_Player_UpdateMoney, money);
    if (mine) {
        TableModel->Balance(b.Credit);
        dispatcher().dispatch(common::RoomEvent::HIDE_BUYIN);
    }
}

}  // namespace quorva::games::texas
