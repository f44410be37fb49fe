/*
 * Turns pointer positions into a value held by value_, whose change signal redraws the fill and
 * then calls the wired methods.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace quorva::ui {

Slider::Slider() {
    listen();
}

Slider::Slider(const Slider& other) : Selectable(other), wired(other.wired), fill_(other.fill_) {
    // The bounds go in before the value, which would otherwise be clamped to the default range.
    // Listening starts last, so none of this is announced. The listener captures `this`, so each
    // copy registers its own.
    value_.setMinValue(other.minValue());
    value_.setMaxValue(other.maxValue());
    value_.setWholeNumbers(other.wholeNumbers());
    value_.setValueWithoutNotify(other.value());
    listen();
}

void Slider::listen() {
    // The first listener: wired methods run before the code's listeners.
    value_.changed.add([this](float v) {
        showValue();
        wired.invoke(v);
    });
}

void Slider::setValueWithoutNotify(float v) {
    value_.setValueWithoutNotify(v);
    // The silent path skips the listener that normally redraws the fill.
    showValue();
}

void Slider::setFillRect(RectTransform* fill) {
    fill_ = fill;
    showValue();
}

void Slider::showValue() {
    if (RectTransform* f = fill_.get()) {
        f->setAnchorMin({0, f->anchorMin().y});
        f->setAnchorMax({normalizedValue(), f->anchorMax().y});
    }
}

void Slider::setFromPointer(Vec2 screen) {
    if (!isInteractable()) {
        return;
    }
    const auto* r = gameObject().getComponent<RectTransform>();
    if (r == nullptr || r->width() <= 0) {
        return;
    }
    const auto local = r->screenToLocal(screen);
    if (!local) {
        return;
    }
    const Rect area = r->rect();
    // The rectangle's x is its left edge in local coordinates: with x -100 and width 200, a local
    // 50 gives 0.75. Presses beyond the ends are clamped by value_.
    setNormalizedValue((local->x - area.x) / area.width);
}

void Slider::onPointerDown(const PointerEventData& e) {
    setFromPointer(e.position);
}
void Slider::onDrag(const PointerEventData& e) {
    setFromPointer(e.position);
}

void Slider::remapReferences(const engine::CloneMap& map) {
    Selectable::remapReferences(map);
    wired.remap(map);
    fill_ = map.map(fill_);
}

}  // namespace quorva::ui
