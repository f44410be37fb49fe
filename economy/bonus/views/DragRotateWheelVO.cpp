/*
 * Converts pointer positions into a rotation of Target about the z axis. A press stores the
 * pointer's unit direction and Target's angle; each later drag measures from that pair rather than
 * from the previous drag, so errors don't add up.
 */
#include "economy/bonus/views/DragRotateWheelVO.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"

namespace quorva::economy {

engine::Vector3 DragRotateWheelVO::directionTo(ui::Vec2 pointer) const {
    const auto* target = Target.get();
    if (target == nullptr) {
        return {};
    }
    const engine::Vector3 centre = target->position();
    const float x = pointer.x - centre.x;
    const float y = pointer.y - centre.y;
    const float length = std::sqrt(x * x + y * y);
    // A pointer exactly on the centre has no direction; the zero vector avoids dividing by zero.
    return length > 0 ? engine::Vector3{x / length, y / length, 0} : engine::Vector3{};
}

void DragRotateWheelVO::onPointerDown(const ui::PointerEventData& e) {
    isDrag = true;
    touchPos = directionTo(e.position);
    if (const auto* target = Target.get()) {
        currentAngle = target->localEulerAngles().z;
    }
}

void DragRotateWheelVO::onPointerUp(const ui::PointerEventData&) {
    isDrag = false;
}

void DragRotateWheelVO::onDrag(const ui::PointerEventData& e) {
    auto* target = Target.get();
    if (!isAllowDrag || target == nullptr) {
        return;
    }
    const engine::Vector3 now = directionTo(e.position);
    // Rounding can push the product of two unit vectors just past 1, where acos would return NaN.
    const float dot = std::clamp(touchPos.x * now.x + touchPos.y * now.y, -1.0f, 1.0f);
    float a = std::acos(dot) * 180.0f / std::numbers::pi_v<float>;
    // acos gives no sign, so x supplies it: from (1, 0) to (0, 1) the angle stays +90.
    if (touchPos.x < now.x) {
        a = -a;
    }
    auto euler = target->localEulerAngles();
    euler.z = currentAngle + a;
    target->setLocalEulerAngles(euler);
}

}  // namespace quorva::economy
