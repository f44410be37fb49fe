/*
 * Switches a list of objects on and off as the pointer enters and leaves, both by way of showAll,
 * which passes over references that resolve to nothing.
 */
#include "common/room_views/chat/RoomChatCheckPointer.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

void RoomChatCheckPointer::showAll(bool on) {
    for (const auto& object : ListTransforms) {
        if (auto* o = object.get()) {
            o->setActive(on);
        }
    }
}

void RoomChatCheckPointer::onPointerEnter(const ui::PointerEventData&) {
    showAll(true);
}

void RoomChatCheckPointer::onPointerExit(const ui::PointerEventData&) {
    showAll(false);
}

}  // namespace quorva::common
