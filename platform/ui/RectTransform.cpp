/*
 * Computes a rectangle's size and place from its parent's rectangle and its own anchoring. The
 * object's local position is the only store of the anchored position, which is worked out against
 * a reference point in the parent. A size change moves the reference points below it, so anchored
 * positions of the whole subtree are read before the change and written back after it. Sizes are
 * cached against two global version counters.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/engine/GameObject.h"

namespace quorva::ui {
namespace {

Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Bumped whenever some rectangle's anchors, pivot or size delta change; sizes kept by
// rectangles are good while it and the engine's structure version stay.
std::uint64_t gAnchoring = 1;

// Adds a parent before its children. An object without a rectangle is skipped, but the search goes
// on below it.
void collect(engine::GameObject& object, std::vector<RectTransform*>& out) {
    if (auto* r = object.getComponent<RectTransform>()) {
        out.push_back(r);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        collect(*object.child(i), out);
    }
}

}  // namespace

std::uint64_t RectTransform::anchoringVersion() {
    return gAnchoring;
}

RectTransform& RectTransform::of(engine::GameObject& object) {
    return object.getOrAddComponent<RectTransform>();
}

RectTransform* parentRectOf(const engine::GameObject& object) {
    engine::GameObject* p = object.parent();
    return p != nullptr ? p->getComponent<RectTransform>() : nullptr;
}

RectTransform* RectTransform::parentRect() const {
    return parentRectOf(gameObject());
}

void setParentKeepingAnchors(engine::GameObject& object, engine::GameObject* parent) {
    RectTransform* rect = object.getComponent<RectTransform>();
    // Without a rectangle here, sizes below do not depend on the new parent, so a plain move keeps
    // their anchored positions.
    if (rect == nullptr) {
        object.setParent(parent, false);
        return;
    }
    // Every element below keeps its anchored position too: those read against
    // the old parent's rectangle before the move, set against the new one after
    // it, parents first.
    std::vector<RectTransform*> tree;
    collect(object, tree);
    std::vector<Vec2> kept;
    kept.reserve(tree.size());
    for (const RectTransform* r : tree) {
        kept.push_back(r->anchoredPosition());
    }
    object.setParent(parent, false);
    for (std::size_t i = 0; i < tree.size(); ++i) {
        tree[i]->setAnchoredPosition(kept[i]);
    }
}

Vec2 RectTransform::parentSize() const {
    const RectTransform* p = parentRect();
    return p != nullptr ? p->size() : Vec2{};
}

Rect RectTransform::parentLocalRect() const {
    const RectTransform* p = parentRect();
    return p != nullptr ? p->rect() : Rect{};
}

// The point in the parent's space that anchored positions count from. For a 200 by 100 parent with
// a centred pivot, anchors (0, 1) to (1, 1) and pivot (0.5, 1) give (0, 50), the middle of its top
// edge.
Vec2 RectTransform::referencePoint(const Anchoring& a) const {
    const Rect parent = parentLocalRect();
    const Vec2 size{parent.width, parent.height};
    return parent.min() + mul(size, a.anchorMin + mul(a.anchorMax - a.anchorMin, a.pivot));
}

Vec2 RectTransform::anchoredPosition() const {
    const engine::Vector3 local = gameObject().localPosition();
    return Vec2{local.x, local.y} - referencePoint(a_);
}

Anchoring RectTransform::anchoring() const {
    Anchoring a = a_;
    // The copy in a_ is not kept up to date, so the live position replaces it.
    a.anchoredPosition = anchoredPosition();
    return a;
}

// Only x and y are written; the object's z stays.
void RectTransform::setAnchoredPosition(Vec2 v) {
    const Vec2 p = referencePoint(a_) + v;
    engine::Vector3 local = gameObject().localPosition();
    local.x = p.x;
    local.y = p.y;
    gameObject().setLocalPosition(local);
}

template <class Change>
void RectTransform::preserving(Change change) {
    Anchoring next = a_;
    change(next);
    // The position is left out of the comparison because setAnchoring applies it separately.
    // Returning here also keeps every cached size valid.
    if (next.anchorMin == a_.anchorMin && next.anchorMax == a_.anchorMax &&
        next.pivot == a_.pivot && next.sizeDelta == a_.sizeDelta) {
        return;  // nothing moves
    }
    std::vector<RectTransform*> tree;
    collect(gameObject(), tree);
    std::vector<Vec2> kept;
    kept.reserve(tree.size());
    for (const RectTransform* r : tree) {
        kept.push_back(r->anchoredPosition());
    }
    a_ = next;
    // Must come before the loop, or the reference points would use old cached sizes. If a centred
    // parent shrinks from 200 to 100 wide, a child at -10 from its right edge goes from local x 90
    // to 40.
    ++gAnchoring;
    for (std::size_t i = 0; i < tree.size(); ++i) {
        tree[i]->setAnchoredPosition(kept[i]);
    }
}

void RectTransform::setAnchoring(const Anchoring& a) {
    preserving([&](Anchoring& n) { n = a; });
    // Needed even after a change, since preserving puts the old anchored position back.
    setAnchoredPosition(a.anchoredPosition);
}

void RectTransform::setAnchorMin(Vec2 v) {
    preserving([&](Anchoring& n) { n.anchorMin = v; });
}
void RectTransform::setAnchorMax(Vec2 v) {
    preserving([&](Anchoring& n) { n.anchorMax = v; });
}
void RectTransform::setPivot(Vec2 v) {
    preserving([&](Anchoring& n) { n.pivot = v; });
}
void RectTransform::setSizeDelta(Vec2 v) {
    preserving([&](Anchoring& n) { n.sizeDelta = v; });
}

void RectTransform::setOffsetMin(Vec2 v) {
    Anchoring a = anchoring();
    a.setOffsetMin(v);
    setAnchoring(a);
}

void RectTransform::setOffsetMax(Vec2 v) {
    Anchoring a = anchoring();
    a.setOffsetMax(v);
    setAnchoring(a);
}

void RectTransform::setSize(Axis axis, float size) {
    Anchoring a = anchoring();
    a.setSize(axis, size, parentSize());
    setAnchoring(a);
}

// Both axes go into one setAnchoring call, so the subtree is walked once.
void RectTransform::setSize(Vec2 size) {
    Anchoring a = anchoring();
    a.setSize(Axis::Horizontal, size.x, parentSize());
    a.setSize(Axis::Vertical, size.y, parentSize());
    setAnchoring(a);
}

void RectTransform::fitAnchorsToCorners() {
    Anchoring a = anchoring();
    a.fitAnchorsToCorners(parentSize());
    setAnchoring(a);
}

Vec2 RectTransform::size() const {
    const std::uint64_t structure = engine::GameObject::structureVersion();
    // The memo starts at version 0 and gAnchoring at 1, so the first call computes. A
    // recomputation asks the parent for its size, and so on up to an object without a parent
    // rectangle.
    if (size_.anchoring != gAnchoring || size_.structure != structure) {
        size_ = {gAnchoring, structure, a_.size(parentSize())};
    }
    return size_.size;
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    // Size 200 by 100 with pivot (0.5, 1) gives a corner at (-100, -100).
    return {-a_.pivot.x * s.x, -a_.pivot.y * s.y, s.x, s.y};
}

// Undoes localToScreen in reverse order: position, rotation, then scale, which cannot be divided
// out when it is zero.
std::optional<Vec2> RectTransform::screenToLocal(Vec2 screen) const {
    const engine::GameObject& o = gameObject();
    const engine::Vector3 scale = o.lossyScale();
    if (scale.x == 0 || scale.y == 0) {
        return std::nullopt;
    }
    const engine::Vector3 world = o.position();
    const engine::Vector3 offset{screen.x - world.x, screen.y - world.y, 0};
    const engine::Vector3 unrotated = o.rotation().inverse() * offset;
    return Vec2{unrotated.x / scale.x, unrotated.y / scale.y};
}

Vec2 RectTransform::localToScreen(Vec2 local) const {
    const engine::GameObject& o = gameObject();
    const engine::Vector3 scale = o.lossyScale();
    const engine::Vector3 scaled{local.x * scale.x, local.y * scale.y, 0};
    const engine::Vector3 world = o.position() + o.rotated(scaled);
    return {world.x, world.y};
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
    const auto local = screenToLocal(screen);
    // An element scaled to zero contains no point.
    return local && rect().contains(*local);
}

Vec2 RectTransform::screenCenter() const {
    return localToScreen(rect().center());
}

}  // namespace quorva::ui
