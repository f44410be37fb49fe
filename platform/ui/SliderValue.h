#pragma once

#include "platform/ui/Signal.h"

namespace quorva::ui {

// The value of a slider: kept inside its bounds (given in either order), optionally whole; every
// change of the value raises `changed`, also when a bound or the code moved it.
class SliderValue {
  public:
    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    // Position of the value between the bounds, 0..1 from min to max.
    float normalized() const;

    void setValue(float v) { apply(v, true); }
    void setValueWithoutNotify(float v) { apply(v, false); }
    void setNormalized(float t);
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool whole);

    Signal<float> changed;

  private:
    void apply(float v, bool notify);
    float clamp(float v) const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool whole_ = false;
};

}  // namespace quorva::ui
