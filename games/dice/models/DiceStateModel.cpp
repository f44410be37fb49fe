/*
 * Stores the state before dispatching it, so listeners reading GameState() find it updated.
 */
#include "games/dice/models/DiceStateModel.h"

namespace quorva::games::dice {

void DiceStateModel::GameState(std::int32_t value) {
    gameState = value;
    if (dispatcher) {
        dispatcher->dispatch(STATE_CHANGE, value);
    }
}

}  // namespace quorva::games::dice
