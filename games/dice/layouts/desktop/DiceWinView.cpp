/*
 * Logs the win view's start, leaving the template's content as it is.
 */
#include "games/dice/layouts/desktop/DiceWinView.h"

#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceWinView::init() {
    log::info("DiceWinView init:: ");
}

}  // namespace quorva::games::dice
