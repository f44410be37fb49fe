/*
 * Flips the user model between bet and move mode, repairing a half-picked move on the way back to
 * bet mode.
 */
#include "games/dice/commands/DiceSwitchBetMoveCommand.h"

namespace quorva::games::dice {

void DiceSwitchBetMoveCommand::execute() {
    auto& user = *diceUserModel;
    if (user.IsBetMode()) {
        user.IsBetMode(false);
        return;
    }
    user.IsBetMode(true);
    // A target below 1 means the pair is unfinished: with 3 to 5 stored and only 2 clicked since,
    // 2 to 0 turns back into 3 to 5.
    if (user.MoveTo() < 1) {
        user.MoveFrom(user.PreMoveFrom());
        user.MoveTo(user.PreMoveTo());
    }
}

}  // namespace quorva::games::dice
