#pragma once

#include "games/dice/handlers/DiceTourRequestHandler.h"

namespace quorva::games::dice {

// 113: a tournament host control; the reply is only logged.
class DiceTourResetHandler : public DiceTourRequestHandler<protocol::DiceOperationCode::TourReset> {
};

}  // namespace quorva::games::dice
