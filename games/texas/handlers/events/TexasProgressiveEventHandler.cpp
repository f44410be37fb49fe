/*
 * Hands a readable jackpot push to the progressive model and ignores an unreadable one; no view
 * event is raised here.
 */
#include "games/texas/handlers/events/TexasProgressiveEventHandler.h"

namespace quorva::games::texas {

void TexasProgressiveEventHandler::Handle(const protocol::Event& pushed) {
    if (const auto jackpot = payload<protocol::texas::TexasProgressiveItem>(
            pushed, protocol::texas::TexasParameterKey::ProgressiveItem, name())) {
        texasProgressiveModel->UpdateProgressiveItem(*jackpot);
    }
}

}  // namespace quorva::games::texas
