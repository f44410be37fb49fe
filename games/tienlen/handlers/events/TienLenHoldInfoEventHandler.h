/*
 * Copies the server's hold lines by position into the seat models and then sends one event without
 * data, so listeners have to read the text from the models.
 */
#pragma once

#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/handlers/events/TienLenEventHandler.h"

namespace quorva::games::tienlen {

// 133, payload TienLenHoldCreditInfo (key 113): each seat's hold line (lines
// beyond seat 3 ignored), then "tienlen_hold_credit_info".
class TienLenHoldInfoEventHandler : public TienLenEventHandler {
  protected:
    void Apply(const protocol::Event& pushed) override {
        log::info("TienLenHoldInfoEventHandler");
        const auto hold = payload<protocol::tienlen::TienLenHoldCreditInfo>(
            pushed, "TienLenHoldInfoEventHandler");
        if (!hold) {
            return;
        }
        // An absent list counts as empty: no seat changes, yet the event still goes out.
        const auto& infos = hold->infos.value_or(std::vector<std::optional<std::string>>{});
        if (infos.size() > static_cast<std::size_t>(protocol::tienlen::kSeatCount)) {
            log::warning("TienLenHoldInfoEventHandler:: lines beyond four ignored");
        }
        // With two lines, seats 0 and 1 are written and seats 2 and 3 keep their old text; a null
        // line writes an empty one.
        for (std::int32_t i = 0;
             i < protocol::tienlen::kSeatCount && static_cast<std::size_t>(i) < infos.size(); ++i) {
            gameModel->GetPlayer(i)->HoldCreditInfo(
                infos[static_cast<std::size_t>(i)].value_or(""));
        }
        dispatcher().dispatch(TienLenEvent::Events::TIENLEN_HOLD_CREDIT_INFO);
    }
};

}  // namespace quorva::games::tienlen
