#pragma once

#include "games/tienlen/layouts/TienLenSeat.h"
#include "games/tienlen/layouts/desktop/DefaultBlurCanvasEffect.h"
#include "games/tienlen/layouts/desktop/DefaultCardTransfrom.h"
#include "games/tienlen/layouts/desktop/DefaultChipInfo.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenShowInfoHoverTrigger.h"

namespace quorva::games::tienlen {

// A desktop seat: the shared seat drawing, and the card area of its hand.
class DefaultTienLenSlotView final : public TienLenSeat<DefaultTienLenSlotView, DefaultChipInfo,
                                                        DefaultTienLenShowInfoHoverTrigger> {
  public:
    using Blur = DefaultBlurCanvasEffect;

    // Stops the seat's routines, empties the ring, hides the result mark and
    // undims the avatar.
    void Refresh();

    engine::Ref<DefaultCardTransfrom> CardHandler;
};

}  // namespace quorva::games::tienlen
