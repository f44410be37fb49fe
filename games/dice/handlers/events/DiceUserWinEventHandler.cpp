/*
 * Reads one player's result, updates the credit if the result is the player's own, and dispatches
 * last, so listeners already find the new credit in the model.
 */
#include "games/dice/handlers/events/DiceUserWinEventHandler.h"

#include "games/dice/DiceEvent.h"

namespace quorva::games::dice {

void DiceUserWinEventHandler::Handle(const protocol::Event& pushed) {
    const auto win = value(pushed, protocol::dice::DiceKeys::Win, "DiceUserWinEventHandler");
    if (!win) {
        return;
    }
    // Another player's result never overwrites the player's credit.
    if (isOwn(win->UserKey, *diceUserModel)) {
        diceUserModel->UpdateCredit(win->UserCredit);
    }
    dispatcher().dispatch(DiceEvent::EVENT_USER_WIN, *win);
}

}  // namespace quorva::games::dice
