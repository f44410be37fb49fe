/*
 * Snapshots the static change counters when a picture is drawn and compares them with fresh ones
 * later; one differing counter, a wake asked of the scene, or no snapshot at all means the picture
 * has to be gathered again.
 */
#include "apps/client/PictureWatch.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/FrameTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::client {

PictureWatch::Sources PictureWatch::now() {
    // The values stand in the member order of Sources.
    return {engine::GameObject::structureVersion(),
            engine::GameObject::placementVersion(),
            engine::GameObject::activityVersion(),
            engine::Component::enabledVersion(),
            ui::RectTransform::anchoringVersion(),
            ui::Graphic::latestVersion(),
            ui::Canvas::lookVersion(),
            render::FrameTexture::latestRevision()};
}

bool PictureWatch::still(const engine::Scene& scene) const {
    return drawnFrom_ && !scene.wakeAsked() && *drawnFrom_ == now();
}

void PictureWatch::drawn() {
    drawnFrom_ = now();
}

}  // namespace quorva::client
