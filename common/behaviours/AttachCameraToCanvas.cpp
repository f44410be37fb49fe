/*
 * On start, sets the canvas on the same object to the ScreenCamera render mode; without a canvas
 * it only logs.
 */
#include "common/behaviours/AttachCameraToCanvas.h"

#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"

namespace quorva::common {

void AttachCameraToCanvas::onStart() {
    auto* canvas = getComponent<ui::Canvas>();
    if (canvas == nullptr) {
        log::info("Yessssssss Canvas Found not");
        return;
    }
    log::info("Yessssssss Canvas Found ");
    canvas->setRenderMode(ui::RenderMode::ScreenCamera);
}

}  // namespace quorva::common
