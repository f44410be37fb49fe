#pragma once

#include <string>

#include "games/tienlen/layouts/modern/TienLenShowInfoHoverTrigger.h"
#include "games/tienlen/models/ITienLenPlayerModel.h"
#include "games/tienlen/views/objects/ChipInfo.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

// A modern seat: who sits there (name, key) or the invitation to sit, the
// result mark, the avatar's dimming, the end-of-game highlight and the area
// its hand lies in.
class TienLenSlotView final : public ui::View<TienLenSlotView> {
  public:
    static constexpr float kHighlightSeconds = 3;

    // Draws the seat of `model`; none or no record draws an empty seat.
    void UpdatePlayer(const ITienLenPlayerModel* model);
    // Hides the result mark and undims the avatar.
    void Refresh();
    void ClearData();
    // Shows Effect for 3 s; started as a routine on the seat.
    engine::Routine _applyCardEffect();

    const std::string& PlayerKey() const { return playerKey_; }
    void PlayerKey(std::string key) { playerKey_ = std::move(key); }

    engine::Ref<ui::Text> PlayerName;
    engine::Ref<ui::Text> PlayerBalance;
    engine::Ref<ui::Image> PlayerAvatar;
    engine::Ref<tienlen::ChipInfo> ChipInfo;
    engine::Ref<ui::Image> PositionEffect;
    engine::Ref<ui::Image> WaitingBorder;
    engine::Ref<ui::Image> Effect;
    engine::Ref<ui::Text> PleaseSit;
    engine::Ref<TienLenShowInfoHoverTrigger> HoldInfo;
    // The area of this seat's hand cards; a row layout on it (kept disabled)
    // spreads them once they have landed. None keeps them under SlotHolder.
    engine::Ref<engine::GameObject> CardHolder;

  private:
    std::string playerKey_;
};

}  // namespace quorva::games::tienlen
