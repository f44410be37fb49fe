#pragma once

#include "games/dice/handlers/events/DiceDrawEventHandler.h"

namespace quorva::games::dice {

// 169: die 1 drawn (key 106), then state 5.
class DiceDraw1EventHandler : public DiceDrawEventHandler<1> {};

}  // namespace quorva::games::dice
