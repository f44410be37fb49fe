#pragma once

#include <cstdint>

#include "games/dice/models/DiceStateModel.h"
#include "platform/ioc/EventKey.h"

namespace quorva::games::dice {

// The dice models' announcements with the data the screens read.
struct DiceViewKeys {
    // The new DiceStateCode.
    static constexpr ioc::Key<std::int32_t> STATE_CHANGE{DiceStateModel::STATE_CHANGE};
};

}  // namespace quorva::games::dice
