/*
 * Moves an object to a local position while a placeholder, already standing at the destination,
 * holds the place and size to land on. Move starts a tween and lists it in running_ with its
 * placeholder, and onUpdate advances it. On completion land copies the placeholder's position and
 * size, removes it and runs the callback. Stop ends the latest move early.
 */
#include "games/tienlen/views/objects/MovableObject.h"

#include <algorithm>

#include "common/behaviours/AnchorsToCorners.h"
#include "platform/engine/Scene.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::tienlen {

void MovableObject::onCreate() {
    tweens_ = std::make_shared<tween::Tweener>();
}

void MovableObject::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_) {
        tweens_->update(s->clock().deltaTime());
    }
}

void MovableObject::onDestroy() {
    // The object's tweens die with it uncompleted; their placeholders go too.
    for (auto& move : running_) {
        dropPlaceholder(move.placeholder);
    }
    running_.clear();
}

void MovableObject::Move(engine::Vector3 destination, float time,
                         std::function<void()> callBackAfterMoveCompleted) {
    _callBackAfterMoveCompleted = std::move(callBackAfterMoveCompleted);
    if (scene() == nullptr) {
        return;
    }
    engine::GameObject& self = gameObject();
    auto& rect = ui::RectTransform::of(self);
    engine::GameObject& holder = scene()->createObject(self.name() + "_placeholder", self.parent());
    auto& holderRect = holder.addComponent<ui::RectTransform>();
    holder.setLocalScale(self.localScale());
    holderRect.setSizeDelta(rect.size());
    holder.setLocalPosition(destination);
    holder.setLocalEulerAngles(self.localEulerAngles());
    // Fitted last, once the placeholder has its final size, position and rotation.
    holder.addComponent<common::AnchorsToCorners>().FitAnchors();

    engine::Ref<engine::GameObject> placeholder(holder);
    tween::Options options;
    options.onComplete = [this, placeholder] { land(placeholder); };
    _tweener = tween::moveLocal(*tweens_, self, destination, time, std::move(options));
    running_.push_back({_tweener, placeholder});
}

void MovableObject::land(const engine::Ref<engine::GameObject>& placeholder) {
    // Taken off the list before the callback runs, so a Move or Stop made from there does not meet
    // this finished move.
    std::erase_if(running_, [&](const Running& r) { return r.placeholder == placeholder; });
    if (!placeholder) {
        return;
    }
    engine::GameObject& self = gameObject();
    auto& rect = ui::RectTransform::of(self);
    // With both anchors on one point, sizeDelta is the size itself, so the placeholder's size can
    // be copied unchanged below.
    rect.setAnchorMin({0.5F, 0.5F});
    rect.setAnchorMax({0.5F, 0.5F});
    self.setLocalPosition(placeholder->localPosition());
    rect.setSizeDelta(ui::RectTransform::of(*placeholder).size());
    dropPlaceholder(placeholder);
    if (auto* anchors = getComponent<common::AnchorsToCorners>()) {
        anchors->FitAnchors();
    }
    if (_callBackAfterMoveCompleted) {
        // A copy is called because the callback may itself call Move or Stop, which overwrite the
        // member and would destroy the function while it runs.
        const std::function<void()> callback = _callBackAfterMoveCompleted;
        callback();
    }
}

void MovableObject::dropPlaceholder(const engine::Ref<engine::GameObject>& placeholder) {
    if (placeholder && placeholder->scene() != nullptr) {
        placeholder->scene()->destroyImmediate(*placeholder);
    }
}

void MovableObject::Stop(bool finishTween) {
    if (!_tweener.active()) {
        return;
    }
    if (finishTween) {
        _tweener.complete();
    } else {
        // The running _tweener is the last move started; it leaves no
        // placeholder behind.
        _tweener.kill(false);
        if (!running_.empty()) {
            dropPlaceholder(running_.back().placeholder);
            running_.pop_back();
        }
    }
    _tweener = tween::TweenHandle{};
    _callBackAfterMoveCompleted = std::function<void()>{};
}

}  // namespace quorva::games::tienlen
