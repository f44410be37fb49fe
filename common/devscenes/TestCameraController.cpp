/*
 * Stores the offset from the die once at start and reapplies it every update, following its
 * position but not its rotation.
 */
#include "common/devscenes/TestCameraController.h"

#include "platform/engine/GameObject.h"

namespace quorva::common {

void TestCameraController::onStart() {
    if (DiceLocation) {
        offset = gameObject().position() - DiceLocation->position();
    }
}

void TestCameraController::onUpdate() {
    if (DiceLocation) {
        gameObject().setPosition(DiceLocation->position() + offset);
    }
}

}  // namespace quorva::common
