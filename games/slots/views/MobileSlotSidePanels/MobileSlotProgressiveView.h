#pragma once

#include <cstdint>
#include <memory>

#include "common/context/MediatedView.h"
#include "games/slots/views/MobileSlotSidePanels/SpineWinThunderVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tweener.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

// The jackpot strip: five counters following the pools Five to Nine (each
// cut to a whole number; a value that is not finite shows 0 and one beyond
// the 64-bit range the limit, both logged), and the win banner, shown for
// 5 s after each jackpot win; a new win restarts it.
class MobileSlotProgressiveView : public common::CloneableView<MobileSlotProgressiveView> {
  public:
    static constexpr double kFadeSeconds = 1.0;
    static constexpr double kShownSeconds = 5.0;

    void Init();
    void ProgressiveUpdate();
    void ProgressiveWin(const protocol::slots::ProgressiveWinItem& wItem);
    // A pool as the strip counts it.
    static std::int64_t PoolValue(double pool);

    void onUpdate() override;
    void onDestroy() override;

    engine::Ref<common::ScoreManager> Thunder_5;
    engine::Ref<common::ScoreManager> Thunder_6;
    engine::Ref<common::ScoreManager> Thunder_7;
    engine::Ref<common::ScoreManager> Thunder_8;
    engine::Ref<common::ScoreManager> Thunder_9;
    engine::Ref<SpineWinThunderVO> WinThunder;

    engine::NotCopied<std::shared_ptr<protocol::slots::ProgressiveItem>> ProgressiveItem;

  private:
    engine::Routine banner(protocol::slots::ProgressiveWinItem item);
    tween::Tweener& tweener();

    engine::RoutineHandle cor;
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
};

}  // namespace quorva::games::slots
