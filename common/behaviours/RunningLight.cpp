/*
 * Starts the light at local x -200 and tweens it to 600; the Restart loop jumps back instead of
 * sweeping in reverse.
 */
#include "common/behaviours/RunningLight.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/NodeTweens.h"

namespace quorva::common {

void RunningLight::onStart() {
    gameObject().setLocalPosition({-200, 0, 0});
    tween::moveLocal(tweener_, gameObject(), {600, 0, 0}, 3.0,
                     tween::Options{}.withLoops(-1, tween::LoopType::Restart));
}

}  // namespace quorva::common
