#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/config/ConfigItems.h"
#include "common/room_views/gifts/GiftEffectVO.h"
#include "common/room_views/gifts/SeatGiftFlightsView.h"
#include "games/tienlen/views/mobile/TienLenSlotMobileView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"

namespace quorva::games::tienlen {

// Shop gifts at the table, on the shared seat gift layer: a player's seat is
// the slot showing them. A seated recipient keeps the gift's picture until
// play begins; nothing flies while the mini-gift setting is off.
class MobileTienLenGiftView : public common::SeatGiftFlightsView<MobileTienLenGiftView> {
  public:
    static constexpr std::string_view kGiftLogName = "MobileTienLenGiftView";

    void GameStateChange(std::int32_t state);

    engine::NotCopied<common::ImageConfigItem> ImageConfigItem;
    std::vector<engine::Ref<TienLenSlotMobileView>> ListPlayers;
    std::vector<engine::Ref<common::GiftEffectVO>> ListGiftVO;

  private:
    friend class common::SeatGiftFlightsView<MobileTienLenGiftView>;

    int seatOf(const std::string& key) const;
    common::GiftEffectVO* seatOverlay(int seat) const;
    const common::ImageConfigItem& imageConfig() const { return ImageConfigItem; }
};

}  // namespace quorva::games::tienlen
