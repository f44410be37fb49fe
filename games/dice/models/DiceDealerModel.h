/*
 * Keeps the room's two dealer records, the server's and the player's, and raises an event with the
 * new record whenever one is replaced. Writers go through the two update methods and readers
 * through the getters or the events. Until inject has supplied the dispatcher, updates are stored
 * without an event.
 */
#pragma once

#include <memory>
#include <string_view>

#include "games/dice/models/IDiceDealerModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::dice {

// Both records start as new DealerItems. None given keeps the held record
// (logged), so a reader never meets a missing dealer.
class DiceDealerModel : public IDiceDealerModel {
  public:
    static constexpr std::string_view SERVER_DEALER_UPDATE = "dice_server_dealer_update";
    static constexpr std::string_view PLAYER_DEALER_UPDATE = "dice_player_dealer_update";

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    // The reference follows later updates. To hold on to the present record, copy the shared_ptr:
    // an update swaps the pointer and does not write into the old record.
    const std::shared_ptr<DealerItem>& ServerDealerItem() const override {
        return serverDealerItem;
    }
    const std::shared_ptr<DealerItem>& PlayerDealerItem() const override {
        return playerDealerItem;
    }
    void UpdateServerDealerItem(std::shared_ptr<DealerItem> item) override;
    void UpdatePlayerDealerItem(std::shared_ptr<DealerItem> item) override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    // The held argument is one of the two members below, and the event must be the one that
    // belongs to it.
    void update(std::shared_ptr<DealerItem>& held, std::shared_ptr<DealerItem> item,
                std::string_view event);

    std::shared_ptr<DealerItem> serverDealerItem = std::make_shared<DealerItem>();
    std::shared_ptr<DealerItem> playerDealerItem = std::make_shared<DealerItem>();
};

}  // namespace quorva::games::dice
