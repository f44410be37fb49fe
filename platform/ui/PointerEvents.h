#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Signal.h"

namespace quorva::ui {

// One pointer notice. Positions are in screen pixels (origin lower left).
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // movement since the previous notice (a drag's first: since the press)
    engine::Ref<engine::GameObject> pressed;  // the element the press began on
    engine::Ref<engine::GameObject> hovered;  // the element under the pointer now
    bool dragging = false;
    Vec2 scrollDelta;  // wheel notches (y up, x right; a touchpad gives fractions)
};

// Interfaces a component implements to receive notices on its element. A notice goes to the
// nearest element, from the hit one upwards, that has a receiver of its kind.
class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& e) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    // Goes to the receiver of the press, wherever the pointer is released.
    virtual void onPointerUp(const PointerEventData& e) = 0;
};
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    // Press and release on the same receiver, without a drag in between.
    virtual void onPointerClick(const PointerEventData& e) = 0;
};
class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& e) = 0;
};
class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& e) = 0;
};
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& e) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& e) = 0;
};
class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& e) = 0;
};

class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    // The wheel (or a touchpad's two-finger scroll) turned over the element.
    virtual void onScroll(const PointerEventData& e) = 0;
};

// Pointer notices of an element as signals, for code that listens without being a component
// of its own.
class PointerEvents final : public engine::Cloneable<PointerEvents>,
                            public PointerDownHandler,
                            public PointerUpHandler,
                            public PointerClickHandler,
                            public PointerEnterHandler,
                            public PointerExitHandler,
                            public BeginDragHandler,
                            public DragHandler,
                            public EndDragHandler {
  public:
    PointerEvents() = default;
    // Listeners are not copied.
    PointerEvents(const PointerEvents& other) : engine::Cloneable<PointerEvents>(other) {}

    Signal<const PointerEventData&> down;
    Signal<const PointerEventData&> up;
    Signal<const PointerEventData&> click;
    Signal<const PointerEventData&> enter;
    Signal<const PointerEventData&> exit;
    Signal<const PointerEventData&> beginDrag;
    Signal<const PointerEventData&> drag;
    Signal<const PointerEventData&> endDrag;

    void onPointerDown(const PointerEventData& e) override { down(e); }
    void onPointerUp(const PointerEventData& e) override { up(e); }
    void onPointerClick(const PointerEventData& e) override { click(e); }
    void onPointerEnter(const PointerEventData& e) override { enter(e); }
    void onPointerExit(const PointerEventData& e) override { exit(e); }
    void onBeginDrag(const PointerEventData& e) override { beginDrag(e); }
    void onDrag(const PointerEventData& e) override { drag(e); }
    void onEndDrag(const PointerEventData& e) override { endDrag(e); }
};

}  // namespace quorva::ui
