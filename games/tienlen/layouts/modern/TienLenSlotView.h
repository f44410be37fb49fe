#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "games/tienlen/layouts/TienLenSeat.h"
#include "games/tienlen/layouts/modern/TienLenShowInfoHoverTrigger.h"
#include "games/tienlen/models/IBetInfoModel.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/views/objects/BlurCanvasEffect.h"
#include "games/tienlen/views/objects/ChipInfo.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tweener.h"

namespace quorva::games::tienlen {

// A modern seat: the shared seat drawing (amounts without "$", logged), a
// turn clock drawn by one fill tween, the end-of-game highlight and the
// area its hand lies in.
class TienLenSlotView final
    : public TienLenSeat<TienLenSlotView, tienlen::ChipInfo, TienLenShowInfoHoverTrigger> {
  public:
    using Blur = BlurCanvasEffect;
    static constexpr bool kLogsMoney = true;
    static constexpr float kHighlightSeconds = 3;

    static std::string MoneyText(std::int64_t amount);

    void onCreate() override;
    void onUpdate() override;

    void ClearData();
    // Kills the ring's tween and empties the ring.
    void StopCountDownCoroutine();
    void ApplyCardEffect();
    // Shows Effect for 3 s; started as a routine on the seat.
    engine::Routine _applyCardEffect();

    // The clock stops, and restarts only for the current step's player in
    // play with at least a second left.
    void clockOnDraw(const protocol::tienlen::PlayerItem& item);
    // The ring from remainTime / totalTime to 0 in remainTime seconds, the
    // running tween killed first.
    void startRing(std::int64_t remainTime, std::int64_t totalTime);

    engine::Ref<ui::Image> Effect;
    // The area of this seat's hand cards; a row layout on it (kept disabled)
    // spreads them once they have landed. None keeps them under SlotHolder.
    engine::Ref<engine::GameObject> CardHolder;

    engine::NotCopied<std::shared_ptr<ITienLenGameModel>> gameModel;
    engine::NotCopied<std::shared_ptr<IBetInfoModel>> betInfoModel;
    engine::NotCopied<tween::TweenHandle> _fillTweener;

  private:
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
};

}  // namespace quorva::games::tienlen
