/*
 * Ties CallOnDrag to the scroll area's drag signal from start to destroy. A listener_ of 0 means
 * not attached, so a repeated onStart adds no second listener.
 */
#include "common/room_views/chat/ScrollRectEx_2.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::common {

void ScrollRectEx_2::onStart() {
    auto* area = gameObject().getComponent<ui::ScrollArea>();
    if (area == nullptr || listener_ != 0) {
        return;
    }
    listener_ = area->dragged.add([this](const ui::PointerEventData& e) {
        // Pressed at y 300 and now at 250 calls it, again on each such drag event.
        if (e.position.y < e.pressPosition.y && CallOnDrag) {
            CallOnDrag();
        }
    });
}

void ScrollRectEx_2::onDestroy() {
    if (auto* area = gameObject().getComponent<ui::ScrollArea>();
        area != nullptr && listener_ != 0) {
        area->dragged.remove(listener_);
    }
    listener_ = 0;
}

}  // namespace quorva::common
