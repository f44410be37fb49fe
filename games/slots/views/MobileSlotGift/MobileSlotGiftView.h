#pragma once

#include <string_view>

#include "common/room_views/gifts/GiftFlightsView.h"

namespace quorva::games::slots {

// Room gifts in the slot room: each flies from the first free badge on the
// left to the first free badge on the right, whoever sends or receives it.
// Own gifts go first; one starts per 0.5 s while badges are free. Big gifts
// play full-screen elsewhere.
class MobileSlotGiftView : public common::GiftFlightsView<MobileSlotGiftView> {
  public:
    static constexpr std::string_view kGiftLogName = "MobileSlotGiftView";

  private:
    friend class common::GiftFlightsView<MobileSlotGiftView>;

    bool route(const protocol::PlayGiftItem& data);
};

}  // namespace quorva::games::slots
