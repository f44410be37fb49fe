#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/ui/Anchoring.h"

namespace quorva::ui {

// The rectangle of a UI element, placed in its parent's rectangle by anchors, pivot, anchored
// position and size delta. The anchored position lives in the object's local position, so code
// that moves the object moves the rectangle. Changing anchors, pivot or size keeps the anchored
// positions of this element and of everything below it.
class RectTransform final : public engine::Cloneable<RectTransform> {
  public:
    // The element's rectangle component, added when missing.
    static RectTransform& of(engine::GameObject& object);
    // Changes whenever some rectangle's anchors, pivot or size delta change.
    static std::uint64_t anchoringVersion();

    Vec2 anchorMin() const { return a_.anchorMin; }
    Vec2 anchorMax() const { return a_.anchorMax; }
    Vec2 pivot() const { return a_.pivot; }
    Vec2 sizeDelta() const { return a_.sizeDelta; }
    Vec2 anchoredPosition() const;
    Vec2 offsetMin() const { return anchoring().offsetMin(); }
    Vec2 offsetMax() const { return anchoring().offsetMax(); }
    Anchoring anchoring() const;

    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setPivot(Vec2 v);
    void setSizeDelta(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    void setAnchoring(const Anchoring& a);
    // Size along one axis, anchors kept.
    void setSize(Axis axis, float size);
    void setSize(Vec2 size);
    void fitAnchorsToCorners();

    // The rectangle in the element's own space (origin at the pivot).
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    Vec2 size() const;
    // The parent's size, or zero at the top.
    Vec2 parentSize() const;
    RectTransform* parentRect() const;

    // World (screen, for overlay canvases) point to the element's own space; none when a scale
    // is zero.
    std::optional<Vec2> screenToLocal(Vec2 screen) const;
    Vec2 localToScreen(Vec2 local) const;
    bool containsScreenPoint(Vec2 screen) const;
    // The rectangle's centre on screen.
    Vec2 screenCenter() const;

  private:
    Rect parentLocalRect() const;
    Vec2 referencePoint(const Anchoring& a) const;
    template <class Change>
    void preserving(Change change);

    Anchoring a_;  // anchoredPosition unused: read from the local position
    // The size as last computed, valid while no rectangle's anchoring and no object's parent or
    // components changed anywhere.
    struct SizeMemo {
        std::uint64_t anchoring = 0;
        std::uint64_t structure = 0;
        Vec2 size;
    };
    mutable SizeMemo size_{};
};

// The rectangle of the object's parent, or none; the object itself needs no rectangle.
RectTransform* parentRectOf(const engine::GameObject& object);

// Moves object under parent without keeping its world placement: its anchors, pivot, size and
// anchored position apply under the new parent's rectangle, as a template's root does.
void setParentKeepingAnchors(engine::GameObject& object, engine::GameObject* parent);

}  // namespace quorva::ui
