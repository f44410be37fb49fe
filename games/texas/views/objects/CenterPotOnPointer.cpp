/*
 * Shows the centre-pot lines during a press and hides them on release, turning the arrow with
 * them.
 */
#include "games/texas/views/objects/CenterPotOnPointer.h"

#include "platform/engine/GameObject.h"

namespace quorva::games::texas {
namespace {

constexpr float kTurned = 180;

}  // namespace

void CenterPotOnPointer::onPointerDown(const ui::PointerEventData&) {
    for (const auto& pot : CenterPots) {
        // HaveValue is read at the moment of the press; a later SetData does not itself show or
        // hide the line.
        if (pot && pot->HaveValue) {
            pot->gameObject().setActive(true);
        }
    }
    if (auto* arrow = ArrowObj.get()) {
        arrow->setLocalEulerAngles({0, 0, kTurned});
    }
}

void CenterPotOnPointer::onPointerUp(const ui::PointerEventData&) {
    for (const auto& pot : CenterPots) {
        if (pot) {
            pot->gameObject().setActive(false);
        }
    }
    if (auto* arrow = ArrowObj.get()) {
        arrow->setLocalEulerAngles({0, 0, 0});
    }
}

}  // namespace quorva::games::texas
