/*
 * Keeps the current jackpot and tells listeners about updates. UpdateProgressiveItem stores and
 * announces, while the plain Item setter replaces the value in silence; without a dispatcher an
 * update is silent too.
 */
#pragma once

#include <memory>

#include "games/tienlen/models/ITienLenProgressiveModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::tienlen {

// The jackpot of one room; its update goes out on the room's dispatcher.
class TienLenProgressiveModel : public ITienLenProgressiveModel {
  public:
    // The key also fixes the payload type: the event carries a TienLenProgressiveItem.
    static constexpr ioc::Key<protocol::tienlen::TienLenProgressiveItem> PROGRESSIVE_ITEM_UPDATE{
        "progressive_item_update"};

    void inject(ioc::Injector& injector) { Dispatcher = injector.get<ioc::EventDispatcher>(); }

    const protocol::tienlen::TienLenProgressiveItem& Item() const override { return item_; }
    void Item(protocol::tienlen::TienLenProgressiveItem item) override { item_ = std::move(item); }
    void UpdateProgressiveItem(const protocol::tienlen::TienLenProgressiveItem& item) override {
        // Stored before the dispatch, so Item() already returns the new value when the event goes
        // out.
        item_ = item;
        if (Dispatcher) {
            Dispatcher->dispatch(PROGRESSIVE_ITEM_UPDATE, item_);
        }
    }

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;

  private:
    protocol::tienlen::TienLenProgressiveItem item_;
};

}  // namespace quorva::games::tienlen
