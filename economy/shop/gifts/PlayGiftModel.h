#pragma once

#include <cstddef>
#include <memory>

#include "common/models/IMainUserModel.h"
#include "economy/shop/gifts/IPlayGiftModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::economy {

// Two first-in first-out queues: gifts sent or received by the signed-in
// player (told by user key) and everybody else's. At most kMaxQueued gifts
// wait; the oldest other player's gift goes first when full (logged). Gifts
// without a product key are skipped; handing over never recurses, so a
// player that refuses a burst of gifts at once keeps a flat call stack.
class PlayGiftModel : public IPlayGiftModel {
  public:
    static constexpr std::size_t kMaxQueued = 32;

    void inject(ioc::Injector& injector) {
        mainUserModel = injector.tryGet<common::IMainUserModel>();
        dispatcher = injector.tryGet<ioc::EventDispatcher>();
    }

    bool OnShow() const override { return onShow_; }
    void OnShow(bool value) override;
    const GiftQueue& NormalList() const override { return normal_; }
    void NormalList(GiftQueue list) override { normal_ = std::move(list); }
    const GiftQueue& PrioritizeList() const override { return prioritize_; }
    void PrioritizeList(GiftQueue list) override { prioritize_ = std::move(list); }
    void ADD(const protocol::PlayGiftItem& item) override;
    void CheckPlayGift();

    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    bool isMine(const protocol::PlayGiftItem& item) const;
    void makeRoom();

    GiftQueue normal_;
    GiftQueue prioritize_;
    bool onShow_ = false;
    bool checking_ = false;
};

}  // namespace quorva::economy
