#pragma once

#include <memory>
#include <string_view>

#include "common/room_views/gifts/GiftFlightsView.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"

namespace quorva::games::dice {

// Room gifts at the dice table: each flies between the badges beside the
// table, or between a badge and the player dealer's avatar when the player
// dealer sends or receives it. Own gifts go first; one starts per 0.5 s
// while badges are free. Big gifts play full-screen elsewhere.
class MobileDiceGiftView : public common::GiftFlightsView<MobileDiceGiftView> {
  public:
    static constexpr std::string_view kGiftLogName = "MobileDiceGiftView";

    void PlayDealerToOutside(common::SubPlayerVO& to, const protocol::PlayGiftItem& giftData);
    void PlayOutsideToDealer(common::SubPlayerVO& from, const protocol::PlayGiftItem& giftData);

    engine::NotCopied<std::shared_ptr<IDiceDealerModel>> dealerModel;
    engine::Ref<engine::GameObject> DealerAvatar;

  private:
    friend class common::GiftFlightsView<MobileDiceGiftView>;

    common::GiftFlights::End dealerEnd() const;
    bool route(const protocol::PlayGiftItem& data);
};

}  // namespace quorva::games::dice
