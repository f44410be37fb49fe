#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Sprite.h"

namespace quorva::ui {
class Image;
class RectTransform;
}  // namespace quorva::ui

namespace quorva::common {

// A ring divided among named values: each value is a knob at an angle (a
// fraction of a turn, counter-clockwise from +x) and owns the arc up to the
// next knob counter-clockwise. Dragging a knob moves its value; knobs may pass
// each other, the arcs follow the new order on the next frame.
class RadialMultiValueSlider final : public engine::Component,
                                     public ui::PointerDownHandler,
                                     public ui::DragHandler,
                                     public ui::EndDragHandler {
  public:
    struct Value {
        Value(std::string n, ui::Color c, float v) : name(std::move(n)), color(c), val(v) {}

        std::string name;
        ui::Color color;
        float val = 0;
        engine::Ref<ui::Image> image;         // the arc
        engine::Ref<ui::RectTransform> knob;  // the knob
        const Value* next = nullptr;          // set by each layout step

        // The fraction of the turn from this knob to the next one.
        float actualValue() const;
    };
    using ValuePtr = std::shared_ptr<Value>;

    RadialMultiValueSlider();
    // The copy has its own values and makes its own arcs and knobs when it starts.
    RadialMultiValueSlider(const RadialMultiValueSlider& other);
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<RadialMultiValueSlider>(*this);
    }

    void onStart() override { UpdateChilds(); }
    void onUpdate() override { Layout(); }

    // Makes the arcs (first) and the knobs (above them) anew for `values`.
    void UpdateChilds();
    // Orders the values by angle and places arcs and knobs.
    void Layout();
    // The point's angle around the centre as a fraction of a turn, in [0, 1).
    float GetAngle(ui::Vec2 screen) const;

    void onPointerDown(const ui::PointerEventData& e) override;
    void onDrag(const ui::PointerEventData& e) override;
    void onEndDrag(const ui::PointerEventData& e) override;
    // One log line per value: its name and its share.
    void PrintValues() const;

    ui::SpritePtr circleSprite;
    ui::SpritePtr knob;
    float knowScale = 1;
    bool colorKnob = true;
    float radius = 50;
    std::vector<ValuePtr> values;
    ValuePtr m_dragObj;
    std::vector<ValuePtr> m_Values;  // the same values in ascending order of angle

  private:
    // Presses farther than this from the ring start no drag.
    static constexpr float kRingTolerance = 7;
};

}  // namespace quorva::common
