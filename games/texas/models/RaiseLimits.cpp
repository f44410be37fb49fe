/*
 * Derives the raise bounds from the table model and resets the values they build on when a street
 * starts.
 */
#include "games/texas/models/RaiseLimits.h"

#include <algorithm>
#include <limits>

#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {

RaiseLimits RaiseLimits::Of(const ITexasHoldemTableModel& table) {
    const std::int64_t step = std::max(table.BigBlindValue(), table.LastRaise());
    std::int64_t least = 0;
    // A sum too large for 64 bits becomes the maximum, which the cap below then reduces.
    if (__builtin_add_overflow(table.RaiseSliderMin(), step, &least)) {
        least = std::numeric_limits<std::int64_t>::max();
    }
    RaiseLimits limits;
    limits.most = std::max<std::int64_t>(table.RaiseSliderMax(), 0);
    // Keeps least <= most, which std::clamp requires. Slider 40 to 75 with step 60 gives 100, cut
    // to 75.
    limits.least = std::min(least, limits.most);
    return limits;
}

std::int64_t RaiseLimits::clamp(std::int64_t amount) const {
    return std::clamp(amount, least, most);
}

void startStreet(ITexasHoldemTableModel& table, std::int32_t tableState) {
    const bool preFlop =
        tableState == static_cast<std::int32_t>(protocol::texas::TexasTableState::PreFlop);
    table.StreetBet(preFlop ? table.BigBlindValue() : 0);
    table.LastRaise(preFlop ? table.BigBlindValue() : 0);
}

}  // namespace quorva::games::texas
