#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/context/MediatedView.h"
#include "games/slots/layouts/desktop/SlotReelController.h"
#include "games/slots/models/SlotReelModel.h"
#include "games/slots/models/SlotVisibleReelModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ScrollMotion.h"

namespace quorva::games::slots {

// The five desktop reels. A spin state sets reel n moving at n × −1,500,000
// units per second, 0.1 s apart; a show state stops reel n n seconds later
// on the first visible cell's stop number. Neither routine cancels the other.
class SlotReelView : public common::CloneableView<SlotReelView> {
  public:
    static constexpr float kSpinStep = -1500000.0f;
    static constexpr float kSpinInterval = 0.1f;
    static constexpr float kStopInterval = 1.0f;

    void Init();
    void StateChange(std::int32_t state);
    engine::Routine Spin();
    engine::Routine Show();
    // Reel 1 to 5; any other number does nothing. A reel whose visible list
    // is empty keeps moving (logged).
    void Stop(int whichReel);

    SlotReelController* reel(int whichReel) const;

    engine::Ref<SlotReelController> _slotReel1;
    engine::Ref<SlotReelController> _slotReel2;
    engine::Ref<SlotReelController> _slotReel3;
    engine::Ref<SlotReelController> _slotReel4;
    engine::Ref<SlotReelController> _slotReel5;
    ui::Easing vScrollerTweenType = ui::Easing::OutCubic;
    float vScrollerTweenTime = 2;

    engine::NotCopied<VisibleReels> ReelVisibleItem;
    engine::NotCopied<std::shared_ptr<ISlotReelModel>> ReelModel;
};

}  // namespace quorva::games::slots
