#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/RunLayout.h"

namespace quorva::ui {

void Image::setFillAmount(float amount) {
    fill_ = std::clamp(amount, 0.0F, 1.0F);
}

AxisSizes Image::layoutSizes(Axis axis) const {
    if (!sprite_) {
        return {};
    }
    const Vec2 size = sprite_->size();
    return {0, axis == Axis::Horizontal ? size.x : size.y, 0};
}

AxisSizes RawImage::layoutSizes(Axis axis) const {
    if (!texture_) {
        return {};
    }
    return {0,
            static_cast<float>(axis == Axis::Horizontal ? texture_->width() : texture_->height()),
            0};
}

const TextMeasurer& Text::measurer() const {
    return measurer_ != nullptr ? *measurer_ : defaultTextMeasurer();
}

std::string Text::visibleText() const {
    return rich_ ? stripRichText(text_) : text_;
}

Vec2 Text::measure(float wrapWidth) const {
    if (rich_) {
        const std::vector<TextRun> runs = parseRichText(text_);
        if (runsChangeMetrics(runs, style_)) {
            return measurer().measureRuns(runs, style_, wrapWidth);
        }
    }
    return measurer().measure(visibleText(), style_, wrapWidth);
}

float Text::preferredWidth() const {
    return measure(kNoWrap).x;
}

float Text::preferredHeight() const {
    float width = kNoWrap;
    if (wrap_) {
        if (const auto* r = gameObject().getComponent<RectTransform>()) {
            width = r->width();
        }
    }
    return measure(width).y;
}

AxisSizes Text::layoutSizes(Axis axis) const {
    return {0, axis == Axis::Horizontal ? preferredWidth() : preferredHeight(), 0};
}

}  // namespace quorva::ui
