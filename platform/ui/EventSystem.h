#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace quorva::ui {

enum class Key { Return, KeypadEnter, Tab, LeftShift, Escape, Backspace, Up, Down };

// Routes the pointer and the keyboard to UI elements and keeps the current selection. The input
// layer (or the test driver) feeds it between frames; keys count for the next frame only.
// Hits land on the topmost active graphic that takes hits: canvases by sorting order, later
// siblings over earlier ones, children over parents, clipped by rect masks, skipped under canvas
// groups that do not block hits.
class EventSystem final : public engine::Component {
  public:
    // The enabled event system, if any.
    static EventSystem* current();
    void onEnable() override;
    void onDisable() override;

    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

    void pointerMove(Vec2 screen);
    void pointerDown(Vec2 screen);
    void pointerUp(Vec2 screen);
    // The wheel turned by `notches` (y up, x right) with the pointer where it is: the nearest
    // scroll receiver from the element under the pointer upwards takes it; none, nothing.
    void scroll(Vec2 notches);

    // A press goes to what the player saw when pressing: graphics shown after the press began
    // take neither it nor its click, and neither do graphics shown less than `seconds` (real
    // time) before it. Off (0) by default, for scripted input; a window a person uses sets it.
    void setRevealGuard(double seconds) { revealGuard_ = seconds; }
    double revealGuard() const { return revealGuard_; }
    Vec2 pointerPosition() const { return position_; }
    bool pointerHeld() const { return pressed_; }
    // Like keys, presses and releases count for the next frame only, so a tap that begins and
    // ends between two frames is still seen by code that polls the pointer each frame.
    bool pointerDownThisFrame() const;
    bool pointerUpThisFrame() const;
    // Where the last release happened.
    Vec2 releasePosition() const { return releasePosition_; }
    // The element under the pointer, and the one a held press began on (none once released).
    engine::GameObject* hovered() const { return hovered_.get(); }
    engine::GameObject* pressedOn() const { return pressed_ ? pressHit_.get() : nullptr; }

    void keyDown(Key key);
    // Whether the key went down for the frame that is running.
    bool keyDownThisFrame(Key key) const;
    // Typed text for the selected input field.
    void typeText(std::string_view text);

    engine::GameObject* selected() const { return selected_.get(); }
    // Moves the selection; the old control hears onDeselect, the new one onSelect.
    void setSelected(engine::GameObject* object);

    // The topmost element taking hits at this point.
    engine::GameObject* raycast(Vec2 screen) const;

  private:
    // Like raycast, skipping graphics shown after `shownBefore` (an order from
    // Graphic::shownOrder) or less than the reveal guard before `pressedAt`.
    engine::GameObject* raycastSeen(Vec2 screen, std::uint64_t shownBefore, double pressedAt) const;
    double now() const;
    void updateHover(engine::GameObject* hit);
    PointerEventData eventData() const;
    std::uint64_t inputFrame() const;

    float dragThreshold_ = 10;
    Vec2 position_{};
    Vec2 pressPosition_{};
    Vec2 delta_{};
    Vec2 releasePosition_{};
    std::uint64_t downFrame_ = 0;
    std::uint64_t upFrame_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
    double revealGuard_ = 0;
    std::uint64_t pressOrder_ = 0;
    double pressTime_ = 0;
    engine::Ref<engine::GameObject> hovered_;
    engine::Ref<engine::GameObject> pressHit_;
    engine::Ref<engine::GameObject> dragTarget_;
    engine::Ref<engine::GameObject> selected_;
    struct KeyPress {
        Key key;
        std::uint64_t frame;
    };
    std::vector<KeyPress> keys_;
};

}  // namespace quorva::ui
