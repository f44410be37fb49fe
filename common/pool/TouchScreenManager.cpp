/*
 * Follows the pointer frame by frame and shows a marker where a tap is released. `onClick` carries
 * the press over to the frame of the release. Markers circulate: showMarker takes one from Pool or
 * instantiates one, moves it to Used, and a delayed call puts it back.
 */
#include "common/pool/TouchScreenManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"

namespace quorva::common {

void TouchScreenManager::onUpdate() {
    const ui::EventSystem* events = ui::EventSystem::current();
    if (events == nullptr) {
        return;
    }
    const bool began = events->pointerDownThisFrame();
    const bool ended = events->pointerUpThisFrame();
    if (!events->pointerHeld() && !began && !ended) {
        return;
    }
    // The press is handled before the release, so a tap that begins and ends within one frame
    // still counts.
    if (began) {
        onClick = true;
    } else if (!onClick) {
        return;
    }
    if (ended) {
        onClick = false;
        touchPos = events->releasePosition();
        showMarker();
    }
}

void TouchScreenManager::showMarker() {
    engine::GameObject* marker = nullptr;
    if (Pool && Pool->childCount() > 0) {
        marker = Pool->child(0);
    } else if (Prefab != nullptr && scene() != nullptr) {
        marker = &scene()->instantiate(*Prefab);
    }
    if (marker == nullptr) {
        return;
    }
    // Leaving Pool at once keeps a second tap within the same second from taking this marker.
    marker->setParent(Used.get());
    // Overlay canvases draw world units as screen pixels.
    marker->setPosition({touchPos.x, touchPos.y, 0});
    marker->setActive(true);
    invoke(
        [this, shown = engine::Ref<engine::GameObject>(marker)] {
            // The marker may have gone before the second is over.
            if (shown) {
                shown->setActive(false);
                shown->setParent(Pool.get());
            }
        },
        1.0f);
}

}  // namespace quorva::common
