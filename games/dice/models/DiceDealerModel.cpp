/*
 * Replaces the held dealer records and announces each change; both public updates go through one
 * helper and differ only in the record and the event name.
 */
#include "games/dice/models/DiceDealerModel.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceDealerModel::update(std::shared_ptr<DealerItem>& held, std::shared_ptr<DealerItem> item,
                             std::string_view event) {
    if (!item) {
        log::warning("DiceDealerModel::update no dealer given for " + std::string(event) +
                     "; the held one stays");
        return;
    }
    // The new record is stored before the event goes out, so a listener that asks the model
    // already gets it. Without a dispatcher the record is still stored.
    held = std::move(item);
    if (dispatcher) {
        dispatcher->dispatch(event, held);
    }
}

void DiceDealerModel::UpdateServerDealerItem(std::shared_ptr<DealerItem> item) {
    update(serverDealerItem, std::move(item), SERVER_DEALER_UPDATE);
}

void DiceDealerModel::UpdatePlayerDealerItem(std::shared_ptr<DealerItem> item) {
    update(playerDealerItem, std::move(item), PLAYER_DEALER_UPDATE);
}

}  // namespace quorva::games::dice
