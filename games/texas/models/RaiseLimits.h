#pragma once

#include <cstdint>

#include "games/texas/models/TexasHoldemTableModel.h"

namespace quorva::games::texas {

// What a raise of the own seat may add, from the table model: at least the
// call plus the street's last raise (one big blind at the least), at most the
// own chips; a stack short of that minimum is the whole stack.
struct RaiseLimits {
    std::int64_t least = 0;
    std::int64_t most = 0;

    static RaiseLimits Of(const ITexasHoldemTableModel& table);
    // `amount` held within [least, most].
    std::int64_t clamp(std::int64_t amount) const;
};

// A new street (a hand's start included): its bets start again, the
// pre-flop's at the big blind the blinds make.
void startStreet(ITexasHoldemTableModel& table, std::int32_t tableState);

}  // namespace quorva::games::texas
