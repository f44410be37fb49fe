/*
 * Stores the jackpot before dispatching it, so listeners receive the stored item; with no
 * dispatcher set, the update stays silent.
 */
#include "games/texas/models/TexasProgressiveModel.h"

namespace quorva::games::texas {

void TexasProgressiveModel::UpdateProgressiveItem(
    const protocol::texas::TexasProgressiveItem& item) {
    item_ = item;
    if (Dispatcher) {
        Dispatcher->dispatch(PROGRESSIVE_ITEM_UPDATE, item_);
    }
}

}  // namespace quorva::games::texas
