/*
 * Puts a loading picture on a canvas of its own and removes it after a run of settled frames. The
 * constructor builds the holder with the picture below it, and follow counts frames and destroys
 * the holder. Both follow and shown go by object_, which stays empty when the picture could not be
 * made.
 */
#include "apps/client/StartBackdrop.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace quorva::client {
namespace {

constexpr const char* kTemplate = "Prefabs/LoadingPrefab";
// Under the main context's canvas.
constexpr int kSortingOrder = -1;
constexpr int kSettledFrames = 2;

}  // namespace

StartBackdrop::StartBackdrop(engine::Scene& scene, const engine::Resources& resources)
    : scene_(scene) {
    engine::GameObject& holder = scene.createObject("StartBackdrop");
    holder.addComponent<ui::RectTransform>();
    holder.addComponent<ui::Canvas>().setSortingOrder(kSortingOrder);
    engine::GameObject* picture = resources.instantiate(scene, kTemplate, &holder);
    if (picture == nullptr) {
        log::warning("StartBackdrop:: no built-in " + std::string(kTemplate));
        // Without its picture the holder would stay behind as an empty canvas.
        scene.destroyImmediate(holder);
        return;
    }
    object_ = &holder;
}

void StartBackdrop::follow(bool settled) {
    engine::GameObject* object = object_.get();
    if (object == nullptr) {
        return;
    }
    // One unsettled frame puts the count back to 0; the third settled frame in a row exceeds
    // kSettledFrames and ends the picture.
    settledFrames_ = settled ? settledFrames_ + 1 : 0;
    if (settledFrames_ > kSettledFrames) {
        scene_.destroy(*object);
        object_.reset();
    }
}

bool StartBackdrop::shown() const {
    return object_.get() != nullptr;
}

}  // namespace quorva::client
