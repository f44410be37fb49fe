/*
 * Passes the deal signal on as a local event; it reads no payload and writes to no model, so
 * listeners get the bare event.
 */
#pragma once

#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/handlers/events/TienLenEventHandler.h"

namespace quorva::games::tienlen {

// 134, no payload: "tienlen_deal_card".
class TienLenDealCardEventHandler : public TienLenEventHandler {
  protected:
    void Apply(const protocol::Event&) override {
        log::info("TienLenDealCardEventHandler");
        dispatcher().dispatch(TienLenEvent::Events::TIENLEN_DEAL_CARD);
    }
};

}  // namespace quorva::games::tienlen
