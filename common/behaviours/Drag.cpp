/*
 * Puts the object at the pointer's x and y, with z 0, on drag events.
 */
#include "common/behaviours/Drag.h"

#include "platform/engine/GameObject.h"

namespace quorva::common {

void Drag::onBeginDrag(const ui::PointerEventData& e) {
    follow(e);
    // Read after the move, so this is the position already under the pointer.
    offset = gameObject().position();
}

void Drag::onDrag(const ui::PointerEventData& e) {
    follow(e);
}

void Drag::follow(const ui::PointerEventData& e) {
    gameObject().setPosition({e.position.x, e.position.y, 0});
}

}  // namespace quorva::common
