#pragma once

#include "games/tienlen/layouts/TienLenSeat.h"
#include "games/tienlen/layouts/modern/TienLenShowInfoHoverTrigger.h"
#include "games/tienlen/views/objects/BlurCanvasEffect.h"
#include "games/tienlen/views/objects/ChipInfo.h"
#include "platform/engine/Routine.h"

namespace quorva::games::tienlen {

// A modern seat: the shared seat drawing, the end-of-game highlight and the
// area its hand lies in.
class TienLenSlotView final
    : public TienLenSeat<TienLenSlotView, tienlen::ChipInfo, TienLenShowInfoHoverTrigger> {
  public:
    using Blur = BlurCanvasEffect;
    static constexpr float kHighlightSeconds = 3;

    // Shows Effect for 3 s; started as a routine on the seat.
    engine::Routine _applyCardEffect();

    engine::Ref<ui::Image> Effect;
    // The area of this seat's hand cards; a row layout on it (kept disabled)
    // spreads them once they have landed. None keeps them under SlotHolder.
    engine::Ref<engine::GameObject> CardHolder;
};

}  // namespace quorva::games::tienlen
