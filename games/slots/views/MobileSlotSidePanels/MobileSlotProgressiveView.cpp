/*
 * Runs the five pool counters and the win banner. Each pool passes through PoolValue before its
 * counter runs to it, so the counters get 64-bit whole numbers. The banner is a routine that waits
 * on time while a tweener, driven by onUpdate, fades its group. The handle cor holds the current
 * banner, so that a new win or destruction can stop it.
 */
#include "games/slots/views/MobileSlotSidePanels/MobileSlotProgressiveView.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/UiTweens.h"

namespace quorva::games::slots {

std::int64_t MobileSlotProgressiveView::PoolValue(double pool) {
    // Tested first because a NaN fails both range comparisons below and would reach the cast.
    if (!std::isfinite(pool)) {
        log::warning("MobileSlotProgressiveView:: a pool that is not a number; shown as 0");
        return 0;
    }
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    // Casting a double outside the 64-bit range is undefined behaviour, hence the clamp; -2^63
    // itself fits and passes.
    if (pool >= kLimit || pool < -kLimit) {
        log::warning("MobileSlotProgressiveView:: pool " + std::to_string(pool) +
                     " is beyond range; shown at the limit");
        return pool > 0 ? std::numeric_limits<std::int64_t>::max()
                        : std::numeric_limits<std::int64_t>::min();
    }
    // 1234.9 becomes 1234, and -0.5 becomes 0.
    return static_cast<std::int64_t>(std::trunc(pool));
}

tween::Tweener& MobileSlotProgressiveView::tweener() {
    if (!tweener_.get()) {
        tweener_ = std::make_shared<tween::Tweener>();
    }
    return *tweener_.get();
}

void MobileSlotProgressiveView::onUpdate() {
    if (tweener_.get() && scene() != nullptr) {
        tweener_.get()->update(scene()->clock().deltaTime());
    }
}

void MobileSlotProgressiveView::Init() {
    if (WinThunder && WinThunder->CGroup) {
        WinThunder->CGroup->setAlpha(0);
    }
    ProgressiveUpdate();
}

void MobileSlotProgressiveView::ProgressiveUpdate() {
    const auto& pools = ProgressiveItem.get();
    if (!pools) {
        return;
    }
    const std::pair<engine::Ref<common::ScoreManager>*, double> rows[] = {
        {&Thunder_5, pools->Five},
        {&Thunder_6, pools->Six},
        {&Thunder_7, pools->Seven},
        {&Thunder_8, pools->Eight},
        {&Thunder_9, pools->Nine}};
    for (const auto& [text, pool] : rows) {
        if (*text) {
            (*text)->RunCountTo(PoolValue(pool), " ");
        }
    }
}

void MobileSlotProgressiveView::ProgressiveWin(const protocol::slots::ProgressiveWinItem& wItem) {
    cor.stop();
    cor = startRoutine(banner(wItem));
}

// The item is taken by value because a routine can run on after its caller has returned, when a
// reference might dangle.
engine::Routine MobileSlotProgressiveView::banner(protocol::slots::ProgressiveWinItem item) {
    auto* vo = WinThunder.get();
    if (vo == nullptr) {
        co_return;
    }
    vo->SetData(item.UserName.value_or(""), item.WinType, item.Amount);
    if (auto* group = vo->CGroup.get()) {
        // Ends a fade still running from an earlier banner, which would otherwise go on writing
        // its alpha over the new start at 0.
        tweener().complete(group);
        group->setAlpha(0);
        tween::fade(tweener(), *group, 1.0f, kFadeSeconds);
    }
    // The wait starts together with the fade-in, so the 5 s are about 1 s of fading in and 4 s
    // fully shown; the fade-out takes 1 s more.
    co_await engine::waitSeconds(kShownSeconds);
    // Read again after the wait, as the group may have gone in the meantime.
    if (auto* group = vo->CGroup.get()) {
        tween::fade(tweener(), *group, 0.0f, kFadeSeconds);
    }
}

void MobileSlotProgressiveView::onDestroy() {
    cor.stop();
    CloneableView<MobileSlotProgressiveView>::onDestroy();
}

}  // namespace quorva::games::slots
