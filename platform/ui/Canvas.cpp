/*
 * Fits a canvas to its screen and answers what canvas groups mean for an element below them.
 * Changes to screen size or reference resolution go through apply(), which derives the scale and
 * writes it to the canvas's transform; layout runs later, in the late update. Group queries store
 * nothing and walk the parents on each call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace quorva::ui {
namespace {

Vec2 gDefaultScreen{1280, 720};
// One counter shared by all canvases and groups, so a caller compares it with an earlier value and
// cannot tell which object changed.
std::uint64_t gLooks = 0;

template <class T>
void assignLook(T& field, T value) {
    if (field != value) {
        field = value;
        ++gLooks;
    }
}

}  // namespace

std::uint64_t Canvas::lookVersion() {
    return gLooks;
}

void Canvas::setRenderMode(RenderMode mode) {
    assignLook(mode_, mode);
}

void Canvas::setSortingOrder(int order) {
    assignLook(order_, order);
}

Vec2 Canvas::defaultScreenSize() {
    return gDefaultScreen;
}
void Canvas::setDefaultScreenSize(Vec2 pixels) {
    gDefaultScreen = pixels;
}

void Canvas::onCreate() {
    // A zero size means none was set yet; a size given before onCreate is kept.
    if (screen_ == Vec2{}) {
        screen_ = gDefaultScreen;
    }
    apply();
}

void Canvas::setReferenceResolution(Vec2 resolution, float match) {
    reference_ = resolution;
    match_ = std::clamp(match, 0.0F, 1.0F);
    apply();
}

void Canvas::setScreenSize(Vec2 pixels) {
    screen_ = pixels;
    apply();
}

void Canvas::apply() {
    // World canvases and empty screens keep their last scale and transform; this also keeps zero
    // out of the logarithms below.
    if (mode_ == RenderMode::World || screen_.x <= 0 || screen_.y <= 0) {
        return;
    }
    scale_ = 1;
    if (reference_.x > 0 && reference_.y > 0) {
        const float w = std::log2(screen_.x / reference_.x);
        const float h = std::log2(screen_.y / reference_.y);
        // Blending logarithms weighs doubling and halving equally. A 2560x720 screen with a
        // 1280x720 reference gives w = 1 and h = 0, so match 0.5 yields 2^0.5, about 1.41.
        scale_ = std::exp2(w + (h - w) * match_);
    }
    RectTransform& r = RectTransform::of(gameObject());
    r.setAnchorMin({0.5F, 0.5F});
    r.setAnchorMax({0.5F, 0.5F});
    r.setPivot({0.5F, 0.5F});
    r.setSizeDelta({screen_.x / scale_, screen_.y / scale_});
    gameObject().setLocalScale({scale_, scale_, 1});
    gameObject().setLocalPosition({screen_.x / 2, screen_.y / 2, 0});
}

void Canvas::onLateUpdate() {
    layout_.run(gameObject());
}

void CanvasGroup::setAlpha(float alpha) {
    assignLook(alpha_, std::clamp(alpha, 0.0F, 1.0F));
}

float CanvasGroup::alphaOf(const engine::GameObject& object) {
    float a = 1;
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (const CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            // Disabled groups are skipped and the rest multiply: 0.5 inside 0.5 gives 0.25.
            if (g->enabled()) {
                a *= g->alpha_;
            }
        }
    }
    return a;
}

bool CanvasGroup::interactableAt(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (const CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            // One enabled group that refuses settles it, so a group further down cannot turn
            // interaction back on.
            if (g->enabled() && !g->interactable_) {
                return false;
            }
        }
    }
    return true;
}

bool CanvasGroup::blocksRaycastsAt(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (const CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            if (g->enabled() && !g->blocks_) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace quorva::ui
