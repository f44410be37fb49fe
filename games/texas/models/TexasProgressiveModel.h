#pragma once

#include <memory>
#include <string_view>

#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"
#include "protocol/texas/TexasProgressiveItem.h"

namespace quorva::games::texas {

// The progressive jackpot of the room.
class ITexasProgressiveModel {
  public:
    virtual ~ITexasProgressiveModel() = default;

    virtual const protocol::texas::TexasProgressiveItem& Item() const = 0;
    virtual void Item(protocol::texas::TexasProgressiveItem item) = 0;
    // Stores the item and announces it with PROGRESSIVE_ITEM_UPDATE.
    virtual void UpdateProgressiveItem(const protocol::texas::TexasProgressiveItem& item) = 0;
};

// The jackpot of one room context; the only table model that dispatches.
class TexasProgressiveModel : public ITexasProgressiveModel {
  public:
    // Data: the TexasProgressiveItem.
    static constexpr std::string_view PROGRESSIVE_ITEM_UPDATE = "progressive_item_update";

    void inject(ioc::Injector& injector) { Dispatcher = injector.get<ioc::EventDispatcher>(); }

    const protocol::texas::TexasProgressiveItem& Item() const override { return item_; }
    void Item(protocol::texas::TexasProgressiveItem item) override { item_ = std::move(item); }
    void UpdateProgressiveItem(const protocol::texas::TexasProgressiveItem& item) override;

    // The room context's dispatcher.
    std::shared_ptr<ioc::EventDispatcher> Dispatcher;

  private:
    protocol::texas::TexasProgressiveItem item_;
};

}  // namespace quorva::games::texas
