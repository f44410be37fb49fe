/*
 * Only writes a log line; it changes no model and dispatches nothing.
 */
#include "games/dice/commands/DiceStartCommand.h"

#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceStartCommand::execute() {
    log::info("DiceStartCommand:: dice room started");
}

}  // namespace quorva::games::dice
