#pragma once

#include "common/behaviours/AnimationDiceTest.h"

namespace quorva::games::dice {

// The spinning die of the other dice layouts: the one implementation the
// room framework already carries.
using AnimationDice = common::AnimationDiceTest;

}  // namespace quorva::games::dice
