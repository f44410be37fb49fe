/*
 * Writes a player's result into the record the seat already holds and passes the whole message on.
 * The status goes in before the event, because the table's listener for it takes no payload and
 * has the view draw the win from what the models hold.
 */
#pragma once

#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/handlers/events/TienLenEventHandler.h"

namespace quorva::games::tienlen {

// 131, payload TienLenWin (key 111): the result status of that user's seats,
// then "tienlen_wininfo".
class TienLenWinEventHandler : public TienLenEventHandler {
  protected:
    void Apply(const protocol::Event& pushed) override {
        log::info("TienLenWinEventHandler");
        const auto win = payload<protocol::tienlen::TienLenWin>(pushed, "TienLenWinEventHandler");
        if (!win) {
            return;
        }
        for (std::int32_t i = 0; i < protocol::tienlen::kSeatCount; ++i) {
            const auto record = gameModel->GetPlayer(i)->PlayerItem();
            // Empty seats and other users keep their status; the event below goes out even when no
            // seat matches.
            if (!record || record->UserKey != win->userKey) {
                continue;
            }
            record->Status = win->WinStatus;
            log::info("TienLenWinEventHandler:: " + record->UserName.value_or("") + " " +
                      std::to_string(win->UserCredit) + " " + protocol::codeText(win->WinStatus));
        }
        dispatcher().dispatch(TienLenEvent::Events::TIENLEN_WININFO, *win);
    }
};

}  // namespace quorva::games::tienlen
