#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/config/ConfigItems.h"
#include "common/room_views/gifts/GiftEffectVO.h"
#include "common/room_views/gifts/SeatGiftFlightsView.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"

namespace quorva::games::texas {

// Shop gifts at the table, on the shared seat gift layer: the seats are the
// players the manager model seats, by their place on the client; nothing
// flies while the setting is off.
class MobileTexasGiftView : public common::SeatGiftFlightsView<MobileTexasGiftView> {
  public:
    static constexpr std::string_view kGiftLogName = "MobileTexasGiftView";

    engine::NotCopied<std::shared_ptr<IManagerPlayerModel>> managerPlayerModel;
    engine::NotCopied<common::ImageConfigItem> ImageConfig;
    std::vector<engine::Ref<common::GiftEffectVO>> ListPositionOnTable;

  private:
    friend class common::SeatGiftFlightsView<MobileTexasGiftView>;

    int seatOf(const std::string& key) const;
    common::GiftEffectVO* seatOverlay(int seat) const;
    const common::ImageConfigItem& imageConfig() const { return ImageConfig; }
};

}  // namespace quorva::games::texas
