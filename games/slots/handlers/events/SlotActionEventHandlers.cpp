/*
 * Handles server events that need little work: the choosing state, the jackpot pools, a jackpot
 * win and a stop by the machine's player. Pools go into their model, while the win and the stop
 * are passed on through the dispatcher without being stored here.
 */
#include "games/slots/handlers/events/SlotActionEventHandlers.h"

#include "games/slots/SlotEvent.h"
#include "games/slots/handlers/events/SlotStateEventHandlers.h"
#include "platform/log/Log.h"

namespace quorva::games::slots {

using protocol::slots::SlotKeys;

// Needs no key from the event; its arrival alone sets the state.
void SlotBonusChoosingEventHandler::Execute() {
    if (serverEvent() == nullptr) {
        return;
    }
    log::info("SlotBonusChoosingEventHandler");
    setState(protocol::SlotStateCode::state_bonus_choosing);
}

void SlotProgressiveEventHandler::Execute() {
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        return;
    }
    SlotDecode decode(*pushed, "SlotProgressiveEventHandler");
    const auto pools = decode(SlotKeys::Progressive);
    if (decode.dropped()) {
        return;
    }
    // Reached with readable pools; a malformed event leaves the previous amounts standing.
    SlotProgressiveModel->Update(*pools);
}

void SlotProgressiveWinEventHandler::Execute() {
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        return;
    }
    log::info("SlotProgressiveWinEventHandler");
    SlotDecode decode(*pushed, "SlotProgressiveWinEventHandler");
    const auto win = decode(SlotKeys::ProgressiveWin);
    if (decode.dropped()) {
        return;
    }
    log::info("SlotProgressiveWinEventHandler:: " + win->UserName.value_or("") + " pool " +
              std::to_string(win->WinType) + " amount " + std::to_string(win->Amount));
    // The whole item travels with the event, so listeners need no model to show the win.
    dispatcher().dispatch(SlotEvent::PROGRESSIVE_WIN_EVENT, *win);
}

// Reads nothing from the message and so does not ask for a server event first: each call is passed
// on.
void SlotSpinStopEventHandler::Execute() {
    log::info("SlotSpinStopEventHandler");
    dispatcher().dispatch(SlotEvent::USER_STOP_SPIN);
}

}  // namespace quorva::games::slots
