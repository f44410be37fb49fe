#pragma once

#include <string>

#include "games/tienlen/layouts/desktop/DefaultCardTransfrom.h"
#include "games/tienlen/layouts/desktop/DefaultChipInfo.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenShowInfoHoverTrigger.h"
#include "games/tienlen/models/ITienLenPlayerModel.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

// A desktop seat: who sits there (name, key) or the invitation to sit, the
// result mark and the avatar's dimming, and the card area of its hand.
class DefaultTienLenSlotView final : public ui::View<DefaultTienLenSlotView> {
  public:
    // Draws the seat of `model`; none or no record draws an empty seat.
    void UpdatePlayer(const ITienLenPlayerModel* model);
    // Stops the seat's routines, empties the ring, hides the result mark and
    // undims the avatar.
    void Refresh();
    void ClearData();

    const std::string& PlayerKey() const { return playerKey_; }
    void PlayerKey(std::string key) { playerKey_ = std::move(key); }

    engine::Ref<ui::Text> PlayerName;
    engine::Ref<ui::Text> PlayerBalance;
    engine::Ref<ui::Image> PlayerAvatar;
    engine::Ref<DefaultChipInfo> ChipInfo;
    engine::Ref<ui::Image> PositionEffect;
    engine::Ref<ui::Image> WaitingBorder;
    engine::Ref<ui::Text> PleaseSit;
    engine::Ref<DefaultCardTransfrom> CardHandler;
    engine::Ref<DefaultTienLenShowInfoHoverTrigger> HoldInfo;

  private:
    std::string playerKey_;
};

}  // namespace quorva::games::tienlen
