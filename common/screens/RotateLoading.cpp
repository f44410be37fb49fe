/*
 * Turns a spinner in steps: with fixed steps of 0.0625 s, count reaches 0.25 on the fourth, and
 * the excess is dropped.
 */
#include "common/screens/RotateLoading.h"

#include "platform/engine/Scene.h"

namespace quorva::common {

void RotateLoading::onFixedUpdate() {
    count += scene()->clock().fixedDeltaTime();
    if (count > 0.2f) {
        auto angles = gameObject().localEulerAngles();
        angles.z -= 30.0f;
        gameObject().setLocalEulerAngles(angles);
        count = 0.0f;
    }
}

}  // namespace quorva::common
