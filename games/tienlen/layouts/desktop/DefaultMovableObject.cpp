/*
 * Moves an object by covering a fixed fraction of the remaining way in each step, so it starts
 * fast and slows down near the end.
 */
#include "games/tienlen/layouts/desktop/DefaultMovableObject.h"

#include <algorithm>

#include "common/behaviours/AnchorsToCorners.h"
#include "games/tienlen/views/objects/Vector3Util.h"

namespace quorva::games::tienlen {
namespace {

engine::Vector3 lerp(engine::Vector3 from, engine::Vector3 to, float t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
            from.z + (to.z - from.z) * t};
}

}  // namespace

engine::Routine DefaultMovableObject::MoveTo(engine::Vector3 destination, float time,
                                             std::function<void()> callBackAfterMoveCompleted) {
    // A time of 2 gives 0.5: with 80 units to go, 40, 20 and 10 remain after three steps. Any time
    // up to 1 gives 1 and arrives in the first step.
    const float factor = time > 0 ? std::clamp(1.0F / time, 0.0F, 1.0F) : 1.0F;
    for (;;) {
        engine::GameObject& self = gameObject();
        const engine::Vector3 at = lerp(self.localPosition(), destination, factor);
        self.setLocalPosition(at);
        // Below a factor of 1 each step leaves a rest, so being close enough has to count as
        // arrival.
        if (Vector3Util::Compare(destination, at, 10)) {
            self.setLocalPosition(destination);
            if (auto* anchors = getComponent<common::AnchorsToCorners>()) {
                anchors->FitAnchors();
            }
            // Called last, so the completion sees the final position and may move the object on
            // from there.
            if (callBackAfterMoveCompleted) {
                callBackAfterMoveCompleted();
            }
            co_return;
        }
        co_await engine::waitSeconds(kStepSeconds);
    }
}

void DefaultMovableObject::Move(engine::Vector3 destination, float time,
                                std::function<void()> callBackAfterMoveCompleted) {
    startRoutine(MoveTo(destination, time, std::move(callBackAfterMoveCompleted)));
}

}  // namespace quorva::games::tienlen
