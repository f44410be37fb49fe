#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollMotion.h"
#include "platform/ui/Signal.h"

namespace quorva::ui {

class RectTransform;

// A viewport over a larger content rectangle, scrolled by dragging with inertia and by the
// wheel (three rows a notch, a row being the content's first shown child). The scroll
// position is the distance the content has moved from its start (its top for vertical
// scrolling, its left for horizontal): the content's anchored position is (−position, 0) or
// (0, position). Code may move the content directly; the area follows it. Lists drive their
// cells from the area's position each frame.
class ScrollArea final : public engine::Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
  public:
    ScrollArea() = default;
    ScrollArea(const ScrollArea& other);
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<ScrollArea>(*this);
    }

    RectTransform* content() const;
    void setContent(RectTransform* content);
    // The visible window (the area's own rectangle unless set).
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport);

    bool vertical() const { return vertical_; }
    void setVertical(bool vertical) { vertical_ = vertical; }
    void setInertia(bool on) { motion_.setInertia(on); }
    void setDecelerationRate(float rate) { motion_.setDecelerationRate(rate); }
    // Looping lists scroll without bounds.
    void setBounded(bool bounded) { bounded_ = bounded; }

    double position() const;
    void setPosition(double position);
    // Content length along the scroll axis (lists set it; else the content's size).
    double contentLength() const;
    void setContentLength(double length) { length_ = length; }
    double viewportLength() const;
    double maxPosition() const;
    // 1 at the start (top), 0 at the end, like a scroll bar.
    float normalizedPosition() const;
    void setNormalizedPosition(float value);

    ScrollMotion& motion() { return motion_; }
    void stopMovement() { motion_.stop(); }

    // The position changed (by drag, inertia, a glide or code): the normalized position.
    Signal<float> onValueChanged;
    // Every drag notice, for views that watch the press and current positions.
    Signal<const PointerEventData&> dragged;

    void onBeginDrag(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onEndDrag(const PointerEventData& e) override;
    // Looping areas (reels) are moved by their code, not by the wheel.
    void onScroll(const PointerEventData& e) override;
    // How far one wheel notch moves: three rows, at most the viewport's length.
    double wheelStep() const;
    void onLateUpdate() override { update(); }
    // When the area began to show, as for graphics (it takes presses over its viewport).
    std::uint64_t shownOrder() const { return shownOrder_; }
    double shownAt() const { return shownAt_; }
    void onEnable() override;
    // Steps the motion once per frame (later calls in the same frame only resync).
    void update();
    void remapReferences(const engine::CloneMap& map) override;

  private:
    double readContent() const;
    void writeContent(double position);
    double dt() const;

    engine::Ref<RectTransform> content_;
    engine::Ref<RectTransform> viewport_;
    bool vertical_ = true;
    bool bounded_ = true;
    double length_ = -1;
    ScrollMotion motion_;
    double written_ = 0;
    std::uint64_t steppedFrame_ = 0;
    std::uint64_t shownOrder_ = 0;
    double shownAt_ = 0;
};

}  // namespace quorva::ui
