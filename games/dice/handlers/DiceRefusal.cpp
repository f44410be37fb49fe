/*
 * Wraps texts for the player in dispatcher events that carry an owned std::string, so the caller's
 * view need not outlive the event.
 */
#include "games/dice/handlers/DiceRefusal.h"

#include "common/context/EventNames.h"
#include "games/dice/DiceEvent.h"
#include "platform/ui/RichText.h"

namespace quorva::games::dice {

void toast(ioc::EventDispatcher& dispatcher, std::string_view text) {
    dispatcher.dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(text));
}

void errorRow(ioc::EventDispatcher& dispatcher, std::string_view text) {
    dispatcher.dispatch(DiceEvent::ERROR_MESSAGE, std::string(text));
}

void serverErrorRow(ioc::EventDispatcher& dispatcher, const std::string& debugMessage) {
    // Escaping happens only here; errorRow passes its text on as given.
    errorRow(dispatcher, ui::escapeRichText(debugMessage));
}

}  // namespace quorva::games::dice
