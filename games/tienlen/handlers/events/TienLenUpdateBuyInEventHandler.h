/*
 * Applies a pushed buy-in to the seat it names and then tells the table. Control passes through
 * guards that each end the handling without an event: no payload, a seat number out of range, or a
 * seat with no player record. The models are written before the events go out, so listeners read
 * the new credit.
 */
#pragma once

#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/handlers/events/TienLenEventHandler.h"

namespace quorva::games::tienlen {

// 121, payload TienLenBuyin (key 101): the seat's buy-in and table credit
// when the keys match; then "tienlen_buyin" and "tienlen_update_player".
class TienLenUpdateBuyInEventHandler : public TienLenEventHandler {
  protected:
    void Apply(const protocol::Event& pushed) override {
        const auto buyin = payload<protocol::tienlen::TienLenBuyin>(pushed, kName);
        if (!buyin || !buyin->buyinInfo) {
            return;
        }
        const auto& info = *buyin->buyinInfo;
        if (!isSeat(info.index)) {
            log::error("TienLenUpdateBuyInEventHandler:: dropped seat " +
                       std::to_string(info.index));
            return;
        }
        const auto seat = gameModel->GetPlayer(info.index);
        const auto record = seat->PlayerItem();
        if (!record) {
            return;
        }
        // The credit has two homes, the seat's buy-in and the player record, and both are set here
        // to stay equal. Differing keys leave both untouched, yet the two events below still go
        // out.
        if (record->UserKey == info.UserKey) {
            seat->BuyInInfo(info);
            record->BuyInCredit = info.Credit;
        }
        dispatcher().dispatch(TienLenEvent::Events::TIENLEN_BUYIN, *buyin);
        dispatcher().dispatch(TienLenEvent::Events::TIENLEN_UPDATE_PLAYER, info.index);
    }

  private:
    static constexpr std::string_view kName = "TienLenUpdateBuyInEventHandler";
};

}  // namespace quorva::games::tienlen
