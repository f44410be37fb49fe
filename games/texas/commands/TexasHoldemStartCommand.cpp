/*
 * Marks the start command's run in the log and changes no state.
 */
#include "games/texas/commands/TexasHoldemStartCommand.h"

#include "platform/log/Log.h"

namespace quorva::games::texas {

void TexasHoldemStartCommand::execute() {
    log::info("TexasHoldemStartCommand");
}

}  // namespace quorva::games::texas
