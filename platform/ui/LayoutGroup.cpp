#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace quorva::ui {
namespace {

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
    const Vec2 size{setWidth ? slot.size.x : child.size().x,
                    setHeight ? slot.size.y : child.size().y};
    Anchoring a = child.anchoring();
    a.anchorMin = {0, 1};
    a.anchorMax = {0, 1};
    a.sizeDelta = size;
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
    apply(horizontal, Axis::Horizontal);
    apply(vertical, Axis::Vertical);
}

namespace {

void fitDeepestFirst(engine::GameObject& o) {
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        if (o.child(i)->activeSelf()) {
            fitDeepestFirst(*o.child(i));
        }
    }
    for (ContentSizeFitter* f : o.getComponents<ContentSizeFitter>()) {
        if (f->enabled()) {
            f->fit();
        }
    }
}

void arrangeOutermostFirst(engine::GameObject& o) {
    for (LayoutGroup* g : o.getComponents<LayoutGroup>()) {
        if (g->enabled()) {
            g->arrange();
        }
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        if (o.child(i)->activeSelf()) {
            arrangeOutermostFirst(*o.child(i));
        }
    }
}

}  // namespace

void rebuildLayout(engine::GameObject& root) {
    // Twice, so sizes that depend on widths given by a group settle; a pass that resized
    // nothing leaves the next one nothing to do.
    for (int pass = 0; pass < 2; ++pass) {
        const std::uint64_t before = RectTransform::anchoringVersion();
        fitDeepestFirst(root);
        arrangeOutermostFirst(root);
        if (RectTransform::anchoringVersion() == before) {
            break;
        }
    }
}

}  // namespace quorva::ui
