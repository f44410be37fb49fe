#pragma once

#include "games/dice/handlers/DiceTourRequestHandler.h"

namespace quorva::games::dice {

// 112: a tournament host control; the reply is only logged.
class DiceTourStopHandler : public DiceTourRequestHandler<protocol::DiceOperationCode::TourStop> {};

}  // namespace quorva::games::dice
