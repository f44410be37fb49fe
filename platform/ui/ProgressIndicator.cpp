/*
 * Holds a value between 0 and 1 and mirrors it on an image and a slider. moveTo records a start
 * and a target, and onUpdate then steps the value linearly by the scene clock until it meets the
 * target; each change ends in show.
 */
#include "platform/ui/ProgressIndicator.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"

namespace quorva::ui {

ProgressIndicator::ProgressIndicator(const ProgressIndicator& other)
    : engine::Component(other),
      duration(other.duration),
      fill_(other.fill_),
      slider_(other.slider_),
      value_(other.value_),
      target_(other.target_),
      from_(other.from_) {}

void ProgressIndicator::remapReferences(const engine::CloneMap& map) {
    fill_ = map.map(fill_);
    slider_ = map.map(slider_);
}

void ProgressIndicator::setFill(Image* fill) {
    fill_ = fill;
    show();
}

void ProgressIndicator::setSlider(Slider* slider) {
    slider_ = slider;
    show();
}

void ProgressIndicator::setValue(float v) {
    value_ = target_ = std::clamp(v, 0.0F, 1.0F);
    show();
}

void ProgressIndicator::moveTo(float v) {
    from_ = value_;
    target_ = std::clamp(v, 0.0F, 1.0F);
    elapsed_ = 0;
    // A zero duration finishes the move here, so onUpdate has nothing left to divide by it.
    if (duration <= 0) {
        value_ = target_;
    }
    show();
}

void ProgressIndicator::onUpdate() {
    if (!moving()) {
        return;
    }
    const engine::Scene* s = scene();
    elapsed_ += s != nullptr ? s->clock().deltaTime() : 0.0;
    const double t = std::min(1.0, elapsed_ / duration);
    // From 0.2 to 0.6 over 0.5 seconds, 0.25 seconds give 0.4. The end takes target_ itself, since
    // moving() compares exactly.
    value_ = t >= 1 ? target_ : static_cast<float>(from_ + (target_ - from_) * t);
    show();
}

void ProgressIndicator::show() {
    if (Image* f = fill_.get()) {
        f->setFillAmount(value_);
    }
    if (Slider* s = slider_.get()) {
        s->setNormalizedValue(value_);
    }
}

}  // namespace quorva::ui
