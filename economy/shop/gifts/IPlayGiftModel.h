#pragma once

#include <deque>

#include "platform/ioc/EventKey.h"
#include "protocol/shared/BankItem.h"

namespace quorva::economy {

using GiftQueue = std::deque<protocol::PlayGiftItem>;

// The global gift player's queue: one gift on screen at a time, the signed-in
// player's own gifts first. Writing OnShow false hands over the next gift.
class IPlayGiftModel {
  public:
    // Dispatched with the gift the player is to show next.
    static constexpr ioc::Key<protocol::PlayGiftItem> PLAY_GIFT{"PLAY_GIFT"};

    virtual ~IPlayGiftModel() = default;
    virtual bool OnShow() const = 0;
    virtual void OnShow(bool value) = 0;
    virtual const GiftQueue& NormalList() const = 0;
    virtual void NormalList(GiftQueue list) = 0;
    virtual const GiftQueue& PrioritizeList() const = 0;
    virtual void PrioritizeList(GiftQueue list) = 0;
    virtual void ADD(const protocol::PlayGiftItem& item) = 0;
};

}  // namespace quorva::economy
