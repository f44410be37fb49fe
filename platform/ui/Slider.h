#pragma once

#include <memory>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SliderValue.h"
#include "platform/ui/WiredCalls.h"

namespace quorva::ui {

class RectTransform;

// A value between two bounds set by dragging across the element from left (min) to right
// (max). Every change of the value is announced (see SliderValue); the fill rectangle's right
// anchor follows the value.
class Slider final : public Selectable, public PointerDownHandler, public DragHandler {
  public:
    Slider();
    Slider(const Slider& other);
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<Slider>(*this);
    }

    Signal<float>& onValueChanged() { return value_.changed; }
    WiredCalls wired;

    float value() const { return value_.value(); }
    void setValue(float v) { value_.setValue(v); }
    void setValueWithoutNotify(float v);
    float minValue() const { return value_.minValue(); }
    // A new bound redraws the fill, which the unchanged value would not.
    void setMinValue(float v) {
        value_.setMinValue(v);
        showValue();
    }
    float maxValue() const { return value_.maxValue(); }
    void setMaxValue(float v) {
        value_.setMaxValue(v);
        showValue();
    }
    bool wholeNumbers() const { return value_.wholeNumbers(); }
    void setWholeNumbers(bool on) { value_.setWholeNumbers(on); }
    float normalizedValue() const { return value_.normalized(); }
    void setNormalizedValue(float t) { value_.setNormalized(t); }
    void setFillRect(RectTransform* fill);

    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void remapReferences(const engine::CloneMap& map) override;

  private:
    void listen();
    void showValue();
    void setFromPointer(Vec2 screen);

    SliderValue value_;
    engine::Ref<RectTransform> fill_;
};

}  // namespace quorva::ui
