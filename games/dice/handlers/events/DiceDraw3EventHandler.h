#pragma once

#include "games/dice/handlers/events/DiceDrawEventHandler.h"

namespace quorva::games::dice {

// 171: die 3 drawn (key 108), then state 7.
class DiceDraw3EventHandler : public DiceDrawEventHandler<3> {};

}  // namespace quorva::games::dice
