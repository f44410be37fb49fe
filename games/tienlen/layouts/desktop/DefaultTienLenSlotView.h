#pragma once

#include <cstdint>
#include <string>

#include "games/tienlen/layouts/TienLenSeat.h"
#include "games/tienlen/layouts/desktop/DefaultBlurCanvasEffect.h"
#include "games/tienlen/layouts/desktop/DefaultCardTransfrom.h"
#include "games/tienlen/layouts/desktop/DefaultChipInfo.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenShowInfoHoverTrigger.h"
#include "platform/engine/Routine.h"

namespace quorva::games::tienlen {

// A desktop seat: the shared seat drawing with "$" amounts, a turn clock
// redrawn every 0.2 s by a routine, and the card area of its hand.
class DefaultTienLenSlotView final : public TienLenSeat<DefaultTienLenSlotView, DefaultChipInfo,
                                                        DefaultTienLenShowInfoHoverTrigger> {
  public:
    using Blur = DefaultBlurCanvasEffect;
    static constexpr bool kLogsMoney = false;
    static constexpr double kRedrawSeconds = 0.2;

    static std::string MoneyText(std::int64_t amount);

    // Stops the seat's routines (its clock), empties the ring, hides the
    // result mark and undims the avatar.
    void Refresh();
    // Redraws the ring until the turn's end time has passed; the last
    // drawing stays.
    engine::Routine CountDown(std::int64_t totalTime);

    // A seat whose record is betting (Status Bet) starts its clock.
    void clockOnDraw(const protocol::tienlen::PlayerItem& item);
    // A running clock is not stopped: every one reads the same end time.
    void startRing(std::int64_t remainTime, std::int64_t totalTime);

    engine::Ref<DefaultCardTransfrom> CardHandler;
};

}  // namespace quorva::games::tienlen
