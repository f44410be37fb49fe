/*
 * Keeps a slider's value within its bounds by passing every change through apply().
 */
#include "platform/ui/SliderValue.h"

#include <algorithm>
#include <cmath>

namespace quorva::ui {

float SliderValue::clamp(float v) const {
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

float SliderValue::normalized() const {
    if (min_ == max_) {
        return 0;
    }
    // Also works for reversed bounds: with min 10 and max 0, value 7 gives -3 / -10 = 0.3.
    return (value_ - min_) / (max_ - min_);
}

void SliderValue::setNormalized(float t) {
    setValue(min_ + (max_ - min_) * std::clamp(t, 0.0F, 1.0F));
}

void SliderValue::apply(float v, bool notify) {
    const float next = clamp(v);
    // An unchanged result raises no signal. Otherwise the value is stored first, so listeners
    // already read the new one.
    if (next == value_) {
        return;
    }
    value_ = next;
    if (notify) {
        changed(value_);
    }
}

void SliderValue::setMinValue(float v) {
    min_ = v;
    apply(value_, true);
}

void SliderValue::setMaxValue(float v) {
    max_ = v;
    apply(value_, true);
}

void SliderValue::setWholeNumbers(bool whole) {
    whole_ = whole;
    apply(value_, true);
}

}  // namespace quorva::ui
