/*
 * Gives the slot handlers their common steps: checks on decoded messages, requests that carry the
 * room id, the waiting screen, and the ways out when the server refuses. The check functions
 * return a text that names the first fault, or an empty string when there is none. The refusal and
 * leave steps work by dispatching events, so the screens react without being known here.
 */
#include "games/slots/handlers/SlotHandler.h"

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "common/format/MessageMarkup.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "games/slots/SlotEvent.h"
#include "platform/log/Log.h"
#include "platform/ui/RichText.h"

namespace quorva::games::slots {

bool SlotDecode::dropped() const {
    // An empty error text means that decoding went well; otherwise asking also writes the log
    // line, so a handler asks once per message.
    if (error_.empty()) {
        return false;
    }
    log::error(std::string(handler_) + ":: dropped a malformed message: " + error_);
    return true;
}

std::string windowFault(const protocol::slots::ReelVisibleItem& window) {
    const json::List<protocol::slots::ReelItem>* reels[] = {
        &window.Reel1, &window.Reel2, &window.Reel3, &window.Reel4, &window.Reel5};
    for (int i = 0; i < 5; ++i) {
        const auto& reel = *reels[i];
        // A reel that is absent counts as a fault too. If Reel2 holds two cells, the text names
        // reel 2, as i is 1 there.
        if (!reel || reel->size() != 3) {
            return "reel " + std::to_string(i + 1) + " of the window does not hold three cells";
        }
    }
    return {};
}

std::string winFault(const protocol::slots::WinItem& win) {
    // A win without a list of cells is accepted.
    if (!win.LocList) {
        return {};
    }
    for (const auto& cell : *win.LocList) {
        // Reels count from 1 and rows from 0: reel 5 row 2 passes, while reel 0 or row 3 is
        // reported.
        if (cell.Reel < 1 || cell.Reel > 5 || cell.Pos < 0 || cell.Pos > 2) {
            return "win of line " + std::to_string(win.LineNum) + " names reel " +
                   std::to_string(cell.Reel) + " row " + std::to_string(cell.Pos);
        }
    }
    return {};
}

std::string playerText(const json::Text& name, const json::Text& key) {
    return log::playerForLog(name.value_or(std::string()), key.value_or(std::string()));
}

protocol::RequestBuilder SlotHandler::slotRequest(protocol::SlotOperationCode code) const {
    return protocol::slots::slotRequest(code, common::roomIdOf(roomItem));
}

protocol::RequestBuilder SlotHandler::slotRequest(protocol::RoomOperationCode code) const {
    return protocol::slots::slotRequest(code, common::roomIdOf(roomItem));
}

void SlotHandler::showWaiting() const {
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(common::GameViewModel::WaitingPrefab));
}

void SlotHandler::leaveRoom(const std::string& serverText) const {
    removeWaiting();
    dispatcher().dispatch(
        common::MessageEvent::MESSAGE,
        common::MessageMarkup::Message(serverText.empty() ? NOT_LOADED : serverText));
    dispatcher().dispatch(common::QRContextEvent::DESTROY);
}

// The event goes out whatever play says. With play set, NO_CREDIT opens the buy-in dialog first,
// and another code shows the server's text as a quick message first.
void SlotHandler::refused(const protocol::Response& reply, const ioc::Key<SlotRefusal>& event,
                          bool play) const {
    SlotRefusal refusal;
    refusal.Operation = reply.Code();
    refusal.ReturnCode = reply.ReturnCode();
    // Escaping makes mark-up characters in the server's text show as plain text, both in the quick
    // message and for listeners of the event.
    refusal.Message = ui::escapeRichText(debugMessage(reply));
    if (play && reply.ReturnCode() == NO_CREDIT) {
        dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN);
    } else if (play) {
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, refusal.Message);
    }
    dispatcher().dispatch(event, refusal);
}

}  // namespace quorva::games::slots
