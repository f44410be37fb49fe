#pragma once

#include "games/dice/handlers/events/DiceDrawEventHandler.h"

namespace quorva::games::dice {

// 170: die 2 drawn (key 107), then state 6.
class DiceDraw2EventHandler : public DiceDrawEventHandler<2> {};

}  // namespace quorva::games::dice
