#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

namespace quorva::ui {

class RectTransform;

// Overrides the layout sizes of its element; values below 0 are unset.
class LayoutElement final : public engine::Cloneable<LayoutElement>, public LayoutSource {
  public:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    // Left out of its parent's layout group.
    bool ignoreLayout = false;

    AxisSizes layoutSizes(Axis axis) const override;
};

// The layout sizes of an element: the largest its sources give, then its layout element's
// values where set.
AxisSizes layoutSizesOf(const engine::GameObject& object, Axis axis);

// Places the active children of its element that take part in layout.
class LayoutGroup : public engine::Component, public LayoutSource {
  public:
    virtual void arrange() = 0;

  protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    std::vector<RectTransform*> layoutChildren() const;
    std::vector<LayoutChild> describe(const std::vector<RectTransform*>& children) const;
    static void place(RectTransform& child, const LayoutSlot& slot, bool setWidth, bool setHeight);
};

// A row (HorizontalLayoutGroup) or column (VerticalLayoutGroup).
class LinearLayoutGroup : public LayoutGroup {
  public:
    LinearLayout settings;

    void arrange() override;
    AxisSizes layoutSizes(Axis axis) const override;

  protected:
    explicit LinearLayoutGroup(Axis axis) { settings.axis = axis; }
    LinearLayoutGroup(const LinearLayoutGroup&) = default;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<HorizontalLayoutGroup>(*this);
    }
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<VerticalLayoutGroup>(*this);
    }
};

class GridLayoutGroup final : public LayoutGroup {
  public:
    GridLayout settings;

    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<GridLayoutGroup>(*this);
    }
    void arrange() override;
    AxisSizes layoutSizes(Axis axis) const override;
};

// Sizes its element to its own layout sizes (of a text, a group, ...).
class ContentSizeFitter final : public engine::Cloneable<ContentSizeFitter> {
  public:
    FitMode horizontal = FitMode::Unconstrained;
    FitMode vertical = FitMode::Unconstrained;

    void fit();
};

}  // namespace quorva::ui
