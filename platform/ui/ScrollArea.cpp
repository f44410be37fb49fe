/*
 * Scrolls a content rectangle behind a viewport along one axis. motion_ holds the scroll position
 * and the movement, while the content's anchored position is what shows on screen. written_
 * remembers the place last written there, so a differing value tells that other code has moved the
 * content, and update() then takes that place over. Drag and wheel events go through motion_ as
 * well, write the content and raise onValueChanged when the position changed.
 */
#include "platform/ui/ScrollArea.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::ui {

// Members not listed, such as written_ and steppedFrame_, start from their own initializers. The
// copy refers to the same content and viewport as the source until remapReferences() is called.
ScrollArea::ScrollArea(const ScrollArea& other)
    : engine::Component(other),
      content_(other.content_),
      viewport_(other.viewport_),
      vertical_(other.vertical_),
      bounded_(other.bounded_),
      length_(other.length_),
      motion_(other.motion_) {}

RectTransform* ScrollArea::content() const {
    return content_.get();
}

void ScrollArea::setContent(RectTransform* content) {
    content_ = content;
    // Without this, update() would take the new content's current place for a move made by other
    // code.
    written_ = readContent();
}

RectTransform* ScrollArea::viewport() const {
    if (RectTransform* v = viewport_.get()) {
        return v;
    }
    return gameObject().getComponent<RectTransform>();
}

void ScrollArea::setViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

// Horizontal positions are negated, so on both axes a larger value means further along: content at
// x = -120 is scrolled by 120.
double ScrollArea::readContent() const {
    const RectTransform* c = content_.get();
    if (c == nullptr) {
        return 0;
    }
    const Vec2 p = c->anchoredPosition();
    return vertical_ ? p.y : -p.x;
}

void ScrollArea::writeContent(double position) {
    if (RectTransform* c = content_.get()) {
        Vec2 p = c->anchoredPosition();
        if (vertical_) {
            p.y = static_cast<float>(position);
        } else {
            p.x = static_cast<float>(-position);
        }
        c->setAnchoredPosition(p);
    }
    // Read back instead of keeping the argument, because the cast to float may round. Comparing
    // against the unrounded double would look like a move by other code.
    written_ = readContent();
}

// A length_ of zero or more overrides the measured size. A negative one means the content's own
// rectangle is used.
double ScrollArea::contentLength() const {
    if (length_ >= 0) {
        return length_;
    }
    const RectTransform* c = content_.get();
    return c == nullptr ? 0 : (vertical_ ? c->height() : c->width());
}

double ScrollArea::viewportLength() const {
    const RectTransform* v = viewport();
    return v == nullptr ? 0 : (vertical_ ? v->height() : v->width());
}

// Content of 800 in a viewport of 300 can scroll by 500. Content shorter than the viewport gives
// 0.
double ScrollArea::maxPosition() const {
    return std::max(0.0, contentLength() - viewportLength());
}

double ScrollArea::position() const {
    const double now = readContent();
    return now != written_ ? now : motion_.position();
}

// Raises no onValueChanged itself, so callers that need the event compare positions and raise it,
// as onScroll() does. What gets written is the position motion_ reports, not the argument.
void ScrollArea::setPosition(double position) {
    motion_.setBounded(bounded_);
    motion_.setBounds(maxPosition());
    motion_.stop();
    motion_.setPosition(position);
    writeContent(motion_.position());
}

// Runs backwards: 1 is the start and 0 the end. With a maximum of 500, position 125 gives 0.75.
// With nothing to scroll the result is 1, which also avoids dividing by zero.
float ScrollArea::normalizedPosition() const {
    const double max = maxPosition();
    return max <= 0 ? 1.0F : static_cast<float>(1.0 - std::clamp(position() / max, 0.0, 1.0));
}

void ScrollArea::setNormalizedPosition(float value) {
    setPosition((1.0 - std::clamp(static_cast<double>(value), 0.0, 1.0)) * maxPosition());
}

double ScrollArea::dt() const {
    const engine::Scene* s = scene();
    return s != nullptr ? s->clock().deltaTime() : 0.0;
}

void ScrollArea::update() {
    motion_.setBounded(bounded_);
    motion_.setBounds(maxPosition());
    const double now = readContent();
    if (now != written_) {
        motion_.setPosition(now);  // moved by code
    }
    const engine::Scene* s = scene();
    const std::uint64_t frame = s != nullptr ? s->frameCount() : 0;
    // Taken after a move by other code has been adopted, so such a move does not raise
    // onValueChanged by itself.
    const double before = motion_.position();
    // onBeginDrag() and onScroll() call update() too, so the frame number keeps the motion from
    // being stepped twice in one frame.
    if (frame != steppedFrame_) {
        steppedFrame_ = frame;
        motion_.step(dt());
    }
    if (motion_.position() != now) {
        writeContent(motion_.position());
    }
    if (motion_.position() != before) {
        onValueChanged(normalizedPosition());
    }
}

void ScrollArea::onBeginDrag(const PointerEventData& e) {
    // Brings bounds and position up to date first, so the drag starts from where the content
    // really is.
    update();
    motion_.beginDrag();
    dragged(e);
}

void ScrollArea::onDrag(const PointerEventData& e) {
    // Content follows the finger: up (y grows) scrolls down a vertical list.
    const double delta = vertical_ ? e.delta.y : -e.delta.x;
    const double before = motion_.position();
    // A frame time of zero, as without a scene, is replaced by a sixtieth of a second.
    motion_.dragBy(delta, dt() > 0 ? dt() : 1.0 / 60);
    writeContent(motion_.position());
    if (motion_.position() != before) {
        onValueChanged(normalizedPosition());
    }
    dragged(e);
}

void ScrollArea::onEndDrag(const PointerEventData& e) {
    motion_.endDrag();
    dragged(e);
}

void ScrollArea::onEnable() {
    shownOrder_ = nextShowOrder();
    const engine::Scene* s = scene();
    shownAt_ = s != nullptr ? s->clock().realtimeSinceStartup() : 0;
}

// Three rows per notch, a row being the first active child with a positive size. Rows of 60 give
// 180, cut to 150 in a viewport of that length so that one notch skips no content. Without a
// usable child the step is 120 before the cut.
double ScrollArea::wheelStep() const {
    constexpr double kRows = 3;
    constexpr double kDefaultRow = 40;
    double row = 0;
    if (const RectTransform* c = content_.get()) {
        const engine::GameObject& content = c->gameObject();
        for (std::size_t i = 0; i < content.childCount() && row <= 0; ++i) {
            const engine::GameObject* child = content.child(i);
            const auto* r = child->activeSelf() ? child->getComponent<RectTransform>() : nullptr;
            if (r != nullptr) {
                row = vertical_ ? r->height() : r->width();
            }
        }
    }
    const double step = kRows * (row > 0 ? row : kDefaultRow);
    const double view = viewportLength();
    return view > 0 ? std::min(step, view) : step;
}

void ScrollArea::onScroll(const PointerEventData& e) {
    if (!bounded_ || motion_.dragging()) {
        return;
    }
    // A notch up moves towards the start; a horizontal area also takes the vertical wheel.
    const Vec2 n = e.scrollDelta;
    // Horizontal wheel movement wins in a horizontal area, and the vertical wheel counts when
    // there is none.
    const double notches = vertical_ ? -n.y : (n.x != 0 ? n.x : -n.y);
    if (notches == 0) {
        return;
    }
    // Applies pending movement before the starting point is read, so the notch is added to the
    // current position.
    update();
    const double before = motion_.position();
    setPosition(before + notches * wheelStep());
    if (motion_.position() != before) {
        onValueChanged(normalizedPosition());
    }
}

void ScrollArea::remapReferences(const engine::CloneMap& map) {
    content_ = map.map(content_);
    viewport_ = map.map(viewport_);
}

}  // namespace quorva::ui
