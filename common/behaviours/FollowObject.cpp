/*
 * Copies the target's world position on fixed updates; while the reference is empty the object
 * stays where it is.
 */
#include "common/behaviours/FollowObject.h"

#include "platform/engine/GameObject.h"

namespace quorva::common {

void FollowObject::onFixedUpdate() {
    if (FollowTarget) {
        gameObject().setPosition(FollowTarget->position());
    }
}

void FollowImage::onFixedUpdate() {
    if (BaseTrans) {
        gameObject().setPosition(BaseTrans->position());
    }
}

}  // namespace quorva::common
