/*
 * Keeps the raise slider's low end within the own stack: 500 against 300 chips gives 300.
 */
#include "games/texas/models/TexasHoldemTableModel.h"

namespace quorva::games::texas {

void TexasHoldemTableModel::UpdateRaiseSliderMin(std::int64_t minBet, std::int64_t ownChips) {
    RaiseSliderMin_ = minBet >= ownChips ? ownChips : minBet;
}

}  // namespace quorva::games::texas
