/*
 * Lends skeleton figures to gift animations and takes them back. Take fetches one, Throw gives it
 * a gift's data and starts it flying, Hit plays it at the target, and Give hides it under the pool
 * holder. The functions keep no state: a figure's parent tells whether it is idle or in use.
 */
#include "common/room_views/gifts/GiftFigures.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"

namespace quorva::common {

anim::SkeletonGraphic* GiftFigures::Take(engine::Scene* scene, engine::GameObject* pool,
                                         engine::GameObject* use,
                                         const anim::SkeletonGraphic* figure) {
    if (use == nullptr) {
        return nullptr;
    }
    anim::SkeletonGraphic* taken = nullptr;
    if (pool != nullptr && pool->childCount() > 0) {
        // Just the first child is tried; if it carries no SkeletonGraphic, a new copy is made even
        // when more children wait.
        taken = pool->child(0)->getComponent<anim::SkeletonGraphic>();
    }
    if (taken == nullptr) {
        if (scene == nullptr || figure == nullptr) {
            return nullptr;
        }
        taken = scene->instantiate(figure->gameObject(), use).getComponent<anim::SkeletonGraphic>();
        if (taken == nullptr) {
            return nullptr;
        }
    }
    // Leaving the pool holder is what marks the figure as taken; otherwise the next Take would
    // find it again.
    taken->gameObject().setParent(use, false);
    return taken;
}

void GiftFigures::Give(anim::SkeletonGraphic& figure, engine::GameObject* pool) {
    figure.initialize(false);
    figure.gameObject().setActive(false);
    if (pool != nullptr) {
        figure.gameObject().setParent(pool, false);
    }
}

std::shared_ptr<const anim::SkeletonData> GiftFigures::Skeleton(ISpineModel* spine,
                                                                const std::string& giftId) {
    if (spine == nullptr || giftId.empty()) {
        return nullptr;
    }
    const auto asset = spine->GetSkelDataAsset(giftId);
    if (!asset || !asset->bytes) {
        return nullptr;
    }
    const std::string_view json(reinterpret_cast<const char*>(asset->bytes->data()),
                                asset->bytes->size());
    return anim::SkeletonData::parse(json, asset->name);
}

void GiftFigures::Throw(anim::SkeletonGraphic& figure,
                        std::shared_ptr<const anim::SkeletonData> data, const EventHandler& onEvent,
                        engine::Vector3 from, engine::Vector3 to, tween::Tweener& tweens) {
    auto& object = figure.gameObject();
    object.setActive(true);
    figure.setSkeletonData(std::move(data));
    figure.initialize(true);
    // Attached after initialize(true), so that the handler sits on the state that plays the throw.
    if (auto* state = figure.state(); state != nullptr && onEvent) {
        state->onEvent(onEvent);
    }
    object.setPosition(from);
    figure.setAnimation(0, kThrow, true);
    tween::moveWorld(tweens, object, to, kFlightSeconds);
}

float GiftFigures::Hit(anim::SkeletonGraphic& figure, engine::Vector3 to, float longest) {
    figure.gameObject().setPosition(to);
    figure.setAnimation(0, kAct, false);
    // With `longest` 4, an "act" of 2.5 s gives 2.5, one of 6 s gives 4, and a missing one gives
    // 4.
    const auto act = figure.animationDuration(kAct);
    return act ? std::min(*act, longest) : longest;
}

}  // namespace quorva::common
