/*
 * Stores the cards the server reveals in the game model and then announces them with the same
 * payload.
 */
#pragma once

#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/handlers/events/TienLenEventHandler.h"

namespace quorva::games::tienlen {

// 122, payload TienLenFlipCardInfo (key 102): the cards each seat still
// held, then "tienlen_flip_card_info".
class TienLenFlipCardEventHandler : public TienLenEventHandler {
  protected:
    void Apply(const protocol::Event& pushed) override {
        log::info("TienLenFlipCardEventHandler");
        const auto info =
            payload<protocol::tienlen::TienLenFlipCardInfo>(pushed, "TienLenFlipCardEventHandler");
        if (!info) {
            return;
        }
        // The model is updated before the dispatch, so a listener that reads it finds the new
        // cards and not the previous ones.
        gameModel->UpdateFlipCards(*info);
        dispatcher().dispatch(TienLenEvent::Events::TIENLEN_FLIP_CARD_INFO, *info);
    }
};

}  // namespace quorva::games::tienlen
