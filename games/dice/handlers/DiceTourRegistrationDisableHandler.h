#pragma once

#include "games/dice/handlers/DiceTourRequestHandler.h"

namespace quorva::games::dice {

// 110: a tournament host control; the reply is only logged.
class DiceTourRegistrationDisableHandler
    : public DiceTourRequestHandler<protocol::DiceOperationCode::TourRegistrationDisable> {};

}  // namespace quorva::games::dice
