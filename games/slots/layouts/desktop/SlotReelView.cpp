/*
 * Drives five reel controllers from the game state. Init loads their strips, a spin state starts
 * the routine that sets them moving, and a show state starts the one that stops them in turn. Both
 * routines look a reel up by number after each wait, and a missing reel is skipped.
 */
#include "games/slots/layouts/desktop/SlotReelView.h"

#include <string>

#include "platform/log/Log.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {
namespace {

using protocol::SlotStateCode;

bool isState(std::int32_t state, SlotStateCode code) {
    return state == static_cast<std::int32_t>(code);
}

}  // namespace

SlotReelController* SlotReelView::reel(int whichReel) const {
    const std::array<const engine::Ref<SlotReelController>*, 5> reels{
        &_slotReel1, &_slotReel2, &_slotReel3, &_slotReel4, &_slotReel5};
    if (whichReel < 1 || whichReel > 5) {
        return nullptr;
    }
    // Reels are numbered from 1 and the array from 0, so reel 5 is entry 4. An unset reference
    // gives null.
    return reels[static_cast<std::size_t>(whichReel - 1)]->get();
}

void SlotReelView::Init() {
    const std::shared_ptr<ISlotReelModel>& model = ReelModel;
    for (int n = 1; n <= 5; ++n) {
        if (auto* r = reel(n)) {
            r->Init();
            if (model) {
                r->Reload(model->ReelList(n));
            }
        }
    }
}

void SlotReelView::StateChange(std::int32_t state) {
    if (isState(state, SlotStateCode::state_spin) ||
        isState(state, SlotStateCode::state_bonus_spin)) {
        startRoutine(Spin());
    } else if (isState(state, SlotStateCode::state_show) ||
               isState(state, SlotStateCode::state_bonus_show)) {
        startRoutine(Show());
    }
}

engine::Routine SlotReelView::Spin() {
    for (int n = 1; n <= 5; ++n) {
        // The wait comes first, so reel 1 starts after 0.1 s and reel 3 after about 0.3 s, at
        // −4,500,000.
        co_await engine::waitSeconds(kSpinInterval);
        if (auto* r = reel(n)) {
            // Snapping goes off first so that it does not hold back the free spin.
            r->SetSnapping(false);
            r->AddVelocity(kSpinStep * static_cast<float>(n));
        }
    }
}

engine::Routine SlotReelView::Show() {
    for (int n = 1; n <= 5; ++n) {
        co_await engine::waitSeconds(kStopInterval);
        Stop(n);
    }
}

void SlotReelView::Stop(int whichReel) {
    SlotReelController* r = reel(whichReel);
    if (r == nullptr) {
        return;
    }
    // Read after the wait, so cells that arrived while earlier reels were stopping are used.
    const VisibleReels& visible = ReelVisibleItem;
    const SharedReelList& cells = visible.Reel(whichReel);
    if (!cells || cells->empty()) {
        log::warning("SlotReelView:: reel " + std::to_string(whichReel) +
                     " has no visible cells; it keeps moving");
        return;
    }
    r->SetSnapping(true);
    // The stop number serves directly as the strip index: 12 centres entry 12 of the reel's data.
    r->JumpTo(cells->front().StopNum, vScrollerTweenType, vScrollerTweenTime);
}

}  // namespace quorva::games::slots
