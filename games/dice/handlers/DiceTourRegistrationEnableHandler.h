#pragma once

#include "games/dice/handlers/DiceTourRequestHandler.h"

namespace quorva::games::dice {

// 109: a tournament host control; the reply is only logged.
class DiceTourRegistrationEnableHandler
    : public DiceTourRequestHandler<protocol::DiceOperationCode::TourRegistrationEnable> {};

}  // namespace quorva::games::dice
