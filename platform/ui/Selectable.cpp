/*
 * Decides whether a control reacts to input and which control lies above or below it. Explicit
 * navigation returns the linked control as it is, even if null or not interactable. Automatic
 * navigation gathers the active controls under all scene roots and scores them by screen position.
 * The search is redone on every call, so it follows controls that move or change state.
 */
#include "platform/ui/Selectable.h"

#include <cmath>
#include <limits>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace quorva::ui {
namespace {

void collectSelectables(engine::GameObject& o, std::vector<Selectable*>& out) {
    // An inactive object ends the walk for its whole subtree.
    if (!o.activeInHierarchy()) {
        return;
    }
    for (Selectable* s : o.getComponents<Selectable>()) {
        out.push_back(s);
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        collectSelectables(*o.child(i), out);
    }
}

}  // namespace

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::interactableAt(gameObject());
}

void Selectable::remapReferences(const engine::CloneMap& map) {
    selectOnDown_ = map.map(selectOnDown_);
    selectOnUp_ = map.map(selectOnUp_);
}

Selectable* Selectable::findSelectableOnDown() const {
    if (navigation_ == NavigationMode::Explicit) {
        return selectOnDown_.get();
    }
    return navigation_ == NavigationMode::Automatic ? findVertical(-1) : nullptr;
}

Selectable* Selectable::findSelectableOnUp() const {
    if (navigation_ == NavigationMode::Explicit) {
        return selectOnUp_.get();
    }
    return navigation_ == NavigationMode::Automatic ? findVertical(1) : nullptr;
}

// Screen y grows upwards, so direction is 1 for up and -1 for down, and `along` is positive only
// for controls on the wanted side. Returns null when none qualifies.
Selectable* Selectable::findVertical(float direction) const {
    engine::Scene* scene = this->scene();
    const auto* own = gameObject().getComponent<RectTransform>();
    if (scene == nullptr || own == nullptr) {
        return nullptr;
    }
    std::vector<Selectable*> all;
    for (std::size_t i = 0; i < scene->rootCount(); ++i) {
        collectSelectables(scene->root(i), all);
    }
    const Vec2 from = own->screenCenter();
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (Selectable* s : all) {
        const auto* r = s->gameObject().getComponent<RectTransform>();
        if (s == this || r == nullptr || !s->isInteractable() ||
            s->navigation_ == NavigationMode::None) {
            continue;
        }
        const Vec2 d = r->screenCenter() - from;
        const float along = d.y * direction;
        if (along <= 0) {
            continue;
        }
        // Straight below counts more than off to the side.
        const float score = along + std::abs(d.x) * 2;
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

}  // namespace quorva::ui
