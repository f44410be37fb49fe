#pragma once

#include "games/dice/handlers/DiceTourRequestHandler.h"

namespace quorva::games::dice {

// 111: a tournament host control; the reply is only logged.
class DiceTourStartHandler : public DiceTourRequestHandler<protocol::DiceOperationCode::TourStart> {
};

}  // namespace quorva::games::dice
