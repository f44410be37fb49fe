/*
 * Ties the layout arithmetic to game objects: it reads sizes from components, has the settings
 * compute slots and writes these back as anchoring. Measuring goes down the tree, since a group is
 * itself a source of sizes and asks its children for theirs. A LayoutPass lists the fitters and
 * groups under a root, then runs the enabled ones, fitters before groups. It compares version
 * counters and copied settings to tell whether a run is needed, so a change that neither of them
 * shows does not cause a new layout.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMeasurer.h"

namespace quorva::ui {
namespace {

// Zero is a set value and can force a size down to 0; a negative one leaves the field as it is.
void overrideWith(float value, float& field) {
    if (value >= 0) {
        field = value;
    }
}

bool takesPart(const engine::GameObject& o) {
    if (!o.activeSelf() || o.getComponent<RectTransform>() == nullptr) {
        return false;
    }
    const auto* e = o.getComponent<LayoutElement>();
    return e == nullptr || !e->enabled() || !e->ignoreLayout;
}

}  // namespace

AxisSizes LayoutElement::layoutSizes(Axis axis) const {
    AxisSizes s{-1, -1, -1};
    if (axis == Axis::Horizontal) {
        s = {minWidth, preferredWidth, flexibleWidth};
    } else {
        s = {minHeight, preferredHeight, flexibleHeight};
    }
    return s;
}

AxisSizes layoutSizesOf(const engine::GameObject& object, Axis axis) {
    AxisSizes out;
    const LayoutElement* element = nullptr;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        engine::Component& c = object.component(i);
        if (!c.enabled()) {
            continue;
        }
        // Held back until the loop ends, so it overrides the other sources wherever it stands
        // among the components: a text preferring 80 with an element set to 50 gives 50. With
        // several enabled elements the last one counts.
        if (auto* e = dynamic_cast<const LayoutElement*>(&c)) {
            element = e;
            continue;
        }
        if (auto* source = dynamic_cast<const LayoutSource*>(&c)) {
            const AxisSizes s = source->layoutSizes(axis);
            out.min = std::max(out.min, s.min);
            out.preferred = std::max(out.preferred, s.preferred);
            out.flexible = std::max(out.flexible, s.flexible);
        }
    }
    if (element != nullptr) {
        const AxisSizes s = element->layoutSizes(axis);
        overrideWith(s.min, out.min);
        overrideWith(s.preferred, out.preferred);
        overrideWith(s.flexible, out.flexible);
    }
    return out;
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    const engine::GameObject& o = gameObject();
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        engine::GameObject& child = *o.child(i);
        if (takesPart(child)) {
            out.push_back(child.getComponent<RectTransform>());
        }
    }
    return out;
}

std::vector<LayoutChild> LayoutGroup::describe(const std::vector<RectTransform*>& children) const {
    std::vector<LayoutChild> out;
    out.reserve(children.size());
    for (const RectTransform* r : children) {
        out.push_back({layoutSizesOf(r->gameObject(), Axis::Horizontal),
                       layoutSizesOf(r->gameObject(), Axis::Vertical), r->size()});
    }
    return out;
}

void LayoutGroup::place(RectTransform& child, const LayoutSlot& slot, bool setWidth,
                        bool setHeight) {
    // Read before the anchors move, so an axis the group does not set keeps the size the child has
    // now.
    const Vec2 size{setWidth ? slot.size.x : child.size().x,
                    setHeight ? slot.size.y : child.size().y};
    Anchoring a = child.anchoring();
    a.anchorMin = {0, 1};
    a.anchorMax = {0, 1};
    a.sizeDelta = size;
    // Slots measure downwards to the corner, anchoring upwards to the pivot. A 100 by 40 child
    // with its pivot at 0.5, 0.5 and a slot at 10, 20 gets the position 60, -40.
    a.anchoredPosition = {slot.position.x + a.pivot.x * size.x,
                          -slot.position.y - (1 - a.pivot.y) * size.y};
    child.setAnchoring(a);
}

void LinearLayoutGroup::arrange() {
    const auto children = layoutChildren();
    const auto* own = gameObject().getComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    const auto slots = settings.arrange(describe(children), own->size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        place(*children[i], slots[i], settings.controlWidth, settings.controlHeight);
    }
}

// Recursive through describe and layoutSizesOf: a nested group among the children measures its own
// children in turn.
AxisSizes LinearLayoutGroup::layoutSizes(Axis axis) const {
    return settings.sizes(describe(layoutChildren()), axis);
}

void GridLayoutGroup::arrange() {
    const auto children = layoutChildren();
    const auto* own = gameObject().getComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    const auto slots = settings.arrange(static_cast<int>(children.size()), own->size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        place(*children[i], slots[i], true, true);
    }
}

// The current width decides how many columns fit and so the height, which makes the answer depend
// on whether the grid has already been sized.
AxisSizes GridLayoutGroup::layoutSizes(Axis axis) const {
    const auto* own = gameObject().getComponent<RectTransform>();
    return settings.sizes(static_cast<int>(layoutChildren().size()), axis,
                          own != nullptr ? own->size().x : 0);
}

void ContentSizeFitter::fit() {
    auto* r = gameObject().getComponent<RectTransform>();
    if (r == nullptr) {
        return;
    }
    const auto apply = [&](FitMode mode, Axis axis) {
        if (mode == FitMode::Unconstrained) {
            return;
        }
        const AxisSizes s = layoutSizesOf(gameObject(), axis);
        r->setSize(axis, mode == FitMode::MinSize ? s.min : s.preferred);
    };
    // Width goes first, so a height that depends on it is measured with the new width.
    apply(horizontal, Axis::Horizontal);
    apply(vertical, Axis::Vertical);
}

namespace {

std::uint64_t gOperations = 0;

}  // namespace

std::uint64_t layoutOperations() {
    return gOperations;
}

void rebuildLayout(engine::GameObject& root) {
    LayoutPass().run(root);
}

// The values must keep the order of the fields in Stamp. The measurer's address goes in beside its
// generation because another measurer could have the same generation number.
LayoutPass::Stamp LayoutPass::now() {
    const TextMeasurer& measurer = defaultTextMeasurer();
    return {RectTransform::anchoringVersion(),
            engine::GameObject::structureVersion(),
            engine::GameObject::activityVersion(),
            engine::GameObject::placementVersion(),
            engine::Component::enabledVersion(),
            Graphic::latestVersion(),
            &measurer,
            measurer.generation()};
}

void LayoutPass::collect(engine::GameObject& o) {
    for (LayoutGroup* g : o.getComponents<LayoutGroup>()) {
        groups_.push_back(g);
        // Only these two kinds have their settings copied and compared. Another kind of group
        // would still run, but a change to its plain fields would not wake a settled layout.
        if (auto* linear = dynamic_cast<LinearLayoutGroup*>(g)) {
            linear_.push_back({linear, linear->settings});
        } else if (auto* grid = dynamic_cast<GridLayoutGroup*>(g)) {
            grids_.push_back({grid, grid->settings});
        }
    }
    for (LayoutElement* e : o.getComponents<LayoutElement>()) {
        elements_.push_back({e, {}, false});
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        if (o.child(i)->activeSelf()) {
            collect(*o.child(i));
        }
    }
    // Added after the children, while groups are added before them; this gives the deepest-first
    // and outermost-first orders the runs rely on.
    for (ContentSizeFitter* f : o.getComponents<ContentSizeFitter>()) {
        fitters_.push_back({f, f->horizontal, f->vertical});
    }
}

void LayoutPass::plan(engine::GameObject& root) {
    root_ = &root;
    structure_ = engine::GameObject::structureVersion();
    activity_ = engine::GameObject::activityVersion();
    fitters_.clear();
    groups_.clear();
    elements_.clear();
    linear_.clear();
    grids_.clear();
    // The old stamp vouched for the previous list of components, so it can't excuse the new one
    // from running.
    settled_.reset();
    collect(root);
    takeSettings();
}

bool LayoutPass::takeSettings() {
    bool same = true;
    const auto take = [&same](auto& kept, const auto& value) {
        // No early exit on a difference: each copy has to be brought up to date, or the next call
        // would report an old change again.
        if (!(kept == value)) {
            kept = value;
            same = false;
        }
    };
    for (Fitter& f : fitters_) {
        take(f.horizontal, f.fitter->horizontal);
        take(f.vertical, f.fitter->vertical);
    }
    for (Element& e : elements_) {
        const LayoutElement& l = *e.element;
        take(e.sizes, std::array<float, 6>{l.minWidth, l.minHeight, l.preferredWidth,
                                           l.preferredHeight, l.flexibleWidth, l.flexibleHeight});
        take(e.ignoreLayout, l.ignoreLayout);
    }
    for (Linear& l : linear_) {
        take(l.settings, l.group->settings);
    }
    for (Grid& g : grids_) {
        take(g.settings, g.group->settings);
    }
    return same;
}

void LayoutPass::runOnce() {
    for (const Fitter& f : fitters_) {
        // Checked at run time, not when planning, because switching a component on or off changes
        // the stamp but does not cause a new plan.
        if (f.fitter->enabled()) {
            ++gOperations;
            f.fitter->fit();
        }
    }
    for (LayoutGroup* g : groups_) {
        if (g->enabled()) {
            ++gOperations;
            g->arrange();
        }
    }
}

void LayoutPass::run(engine::GameObject& root) {
    if (root_ != &root || structure_ != engine::GameObject::structureVersion() ||
        activity_ != engine::GameObject::activityVersion()) {
        plan(root);
    }
    // Called before the test, not inside it, so the copies are refreshed even when the stamp alone
    // already calls for a run.
    const bool sameSettings = takeSettings();
    if (settled_ && sameSettings && *settled_ == now()) {
        return;
    }
    settled_.reset();
    // Twice, so sizes that depend on widths given by a group settle; a pass that resized
    // nothing leaves the next one nothing to do.
    for (int pass = 0; pass < 2; ++pass) {
        const Stamp before = now();
        runOnce();
        const Stamp after = now();
        if (after == before) {
            settled_ = after;
            break;
        }
        // Something other than a rectangle changed, so a second pass is not needed, but settled_
        // stays empty and the next call runs again. The same holds when the second pass still
        // moves something.
        if (after.anchoring == before.anchoring) {
            break;
        }
    }
}

}  // namespace quorva::ui
