/*
 * Draws each value as a filled arc with a knob and lets the pointer turn the knobs. UpdateChilds
 * builds the child objects and stores references to them in the values; Layout then sorts, places
 * and links the values on each update. The pointer handlers write only val, so arcs, knobs and
 * links catch up at the following Layout. `values` keeps the configured order, while m_Values
 * holds the same objects sorted, so a change through either list is seen in both.
 */
#include "common/slider/RadialMultiValueSlider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/format/Decimal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::common {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kFillFromRight = 1;

}  // namespace

float RadialMultiValueSlider::Value::actualValue() const {
    // Before the first Layout next is null, and a lone value is its own neighbour; both cases give
    // val itself.
    if (next == nullptr || next == this) {
        return val;
    }
    // A negative difference means the next knob lies past the zero angle: from 0.7 to 0.0 gives
    // -0.7 + 1 = 0.3.
    const float share = next->val - val;
    return share < 0 ? share + 1 : share;
}

RadialMultiValueSlider::RadialMultiValueSlider() {
    values = {
        std::make_shared<Value>("red", ui::Color::red(), 0.0f),
        std::make_shared<Value>("green", ui::Color::green(), 0.2f),
        std::make_shared<Value>("blue", ui::Color{0, 0, 1, 1}, 0.4f),
        std::make_shared<Value>("magenta", ui::Color{1, 0, 1, 1}, 0.7f),
    };
}

RadialMultiValueSlider::RadialMultiValueSlider(const RadialMultiValueSlider& other)
    : engine::Component(other),
      circleSprite(other.circleSprite),
      knob(other.knob),
      knowScale(other.knowScale),
      colorKnob(other.colorKnob),
      radius(other.radius) {
    // Only name, color and val are copied; image, knob and next would still refer to the source's
    // children and values.
    for (const ValuePtr& v : other.values) {
        values.push_back(std::make_shared<Value>(v->name, v->color, v->val));
    }
}

void RadialMultiValueSlider::UpdateChilds() {
    engine::GameObject& self = gameObject();
    if (engine::Scene* owner = scene()) {
        for (std::size_t i = 0; i < self.childCount(); ++i) {
            owner->destroy(*self.child(i));
        }
    }
    m_Values.clear();
    m_dragObj.reset();
    for (const ValuePtr& v : values) {
        engine::GameObject& arc = self.createChild("arc");
        ui::RectTransform::of(arc);
        auto& image = arc.addComponent<ui::Image>();
        image.setSprite(circleSprite);
        image.setType(ui::ImageType::Filled);
        image.setFillMethod(ui::FillMethod::Radial360);
        // Filling from the right and counter-clockwise makes an unrotated arc begin at angle 0, so
        // Layout only has to rotate it to its knob.
        image.setFillOrigin(kFillFromRight);
        image.setFillClockwise(false);
        image.setColor(v->color);
        v->image = &image;
        m_Values.push_back(v);
    }
    for (const ValuePtr& v : values) {
        engine::GameObject& child = self.createChild("knob");
        ui::RectTransform& rect = ui::RectTransform::of(child);
        auto& image = child.addComponent<ui::Image>();
        image.setSprite(knob);
        if (colorKnob) {
            image.setColor(v->color);
        }
        image.setEnabled(knob != nullptr);
        child.setLocalScale({knowScale, knowScale, knowScale});
        rect.setSizeDelta({20, 20});
        engine::Vector3 at = child.localPosition();
        child.setLocalPosition({at.x + radius, at.y, at.z - 1});
        v->knob = &rect;
    }
}

void RadialMultiValueSlider::Layout() {
    // Stable, so knobs at the same angle keep their order from frame to frame instead of trading
    // arcs.
    std::stable_sort(m_Values.begin(), m_Values.end(),
                     [](const ValuePtr& a, const ValuePtr& b) { return a->val < b->val; });
    const std::size_t count = m_Values.size();
    for (std::size_t i = 0; i < count; ++i) {
        Value& v = *m_Values[i];
        // The modulo makes the first value the neighbour of the last, which closes the ring.
        const Value& w = *m_Values[(i + 1) % count];
        const float degrees = v.val * 360;
        const float radians = v.val * kTurn;
        if (ui::Image* arc = v.image.get()) {
            arc->gameObject().setLocalEulerAngles({0, 0, degrees});
            const float fill = w.val - v.val;
            arc->setFillAmount(fill < 0 ? fill + 1 : fill);
        }
        if (ui::RectTransform* k = v.knob.get()) {
            k->gameObject().setLocalPosition(
                {radius * std::cos(radians), radius * std::sin(radians), 0});
        }
        // Links the predecessor to this value, so after the loop each next is current. The pointer
        // is raw; m_Values keeps its target alive.
        m_Values[(i + count - 1) % count]->next = &v;
    }
}

float RadialMultiValueSlider::GetAngle(ui::Vec2 screen) const {
    const auto* rect = getComponent<ui::RectTransform>();
    const auto local = rect != nullptr ? rect->screenToLocal(screen) : std::nullopt;
    if (!local) {
        return 0;
    }
    // atan2 gives -0.5 to 0.5 of a turn, and negative results move up by one: straight down is
    // -0.25 and becomes 0.75.
    const float angle = std::atan2(local->y, local->x) / kTurn;
    return angle < 0 ? angle + 1 : angle;
}

void RadialMultiValueSlider::onPointerDown(const ui::PointerEventData& e) {
    m_dragObj.reset();
    const auto* rect = getComponent<ui::RectTransform>();
    const auto local = rect != nullptr ? rect->screenToLocal(e.position) : std::nullopt;
    // The distance is measured in the slider's local units: with radius 50, presses from 43 to 57
    // away from the centre pass.
    if (!local || std::fabs(std::hypot(local->x, local->y) - radius) > kRingTolerance) {
        return;
    }
    const float angle = GetAngle(e.position);
    // Larger than any distance around the ring, so the first value is taken as a start; on a tie
    // the earlier one in `values` stays.
    float nearest = 2;
    for (const ValuePtr& v : values) {
        float d = std::fabs(v->val - angle);
        // Takes the shorter way round: 0.95 and 0.05 differ by 0.9, which becomes 0.1.
        if (d > 0.5f) {
            d = 1 - d;
        }
        if (d < nearest) {
            nearest = d;
            m_dragObj = v;
        }
    }
    // The press alone already moves the chosen knob to the pointer.
    onDrag(e);
}

// The ring tolerance is not tested here, so a drag goes on when the pointer leaves the ring.
void RadialMultiValueSlider::onDrag(const ui::PointerEventData& e) {
    if (m_dragObj) {
        m_dragObj->val = GetAngle(e.position);
    }
}

void RadialMultiValueSlider::onEndDrag(const ui::PointerEventData&) {
    m_dragObj.reset();
}

void RadialMultiValueSlider::PrintValues() const {
    for (const ValuePtr& v : values) {
        log::info(v->name + " = " + formatGeneral(v->actualValue()));
    }
}

}  // namespace quorva::common
