/*
 * Shows queued messages one at a time, driven by the scene clock. show queues a message and starts
 * it if the toast is idle; onUpdate then counts the time, lowers the group's alpha once the
 * duration has passed, and calls next, which takes the following message or hides the element.
 */
#include "platform/ui/Toast.h"

#include <algorithm>
#include <limits>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::ui {
namespace {

double frameDelta(const engine::Component& c) {
    const engine::Scene* s = c.scene();
    return s != nullptr ? s->clock().deltaTime() : 0.0;
}

}  // namespace

// The queue, current message and timer are not copied, so a copy of a toast in mid-message starts
// idle.
Toast::Toast(const Toast& other)
    : engine::Component(other),
      duration(other.duration),
      fade(other.fade),
      padding(other.padding),
      text_(other.text_),
      background_(other.background_),
      group_(other.group_) {}

void Toast::remapReferences(const engine::CloneMap& map) {
    text_ = map.map(text_);
    background_ = map.map(background_);
    group_ = map.map(group_);
}

Text* Toast::text() const {
    if (Text* t = text_.get()) {
        return t;
    }
    return gameObject().getComponentInChildren<Text>(true);
}

CanvasGroup* Toast::group() const {
    if (CanvasGroup* g = group_.get()) {
        return g;
    }
    return gameObject().getComponent<CanvasGroup>();
}

void Toast::show(std::string message) {
    queue_.push_back(std::move(message));
    if (!showing_) {
        next();
    }
}

// Starting a message resets both timer and alpha, because the one before has left the group faded
// out.
void Toast::next() {
    if (queue_.empty()) {
        showing_ = false;
        current_.clear();
        gameObject().setActive(false);
        return;
    }
    current_ = std::move(queue_.front());
    queue_.pop_front();
    showing_ = true;
    elapsed_ = 0;
    gameObject().setActive(true);
    if (CanvasGroup* g = group()) {
        g->setAlpha(1);
    }
    if (Text* t = text()) {
        // The text must be set before the background is sized, as the height is asked of the new
        // message.
        t->setText(current_);
        if (RectTransform* b = background_.get()) {
            b->setSize(Axis::Vertical, t->preferredHeight() + padding);
        }
    }
}

void Toast::onUpdate() {
    if (!showing_) {
        return;
    }
    elapsed_ += frameDelta(*this);
    // The time left is in scene seconds, so it is divided by the time scale: 1.5 left at scale 0.5
    // gives 3. At scale 0 the fade never comes nearer, hence infinity.
    if (engine::Scene* s = scene(); s != nullptr && elapsed_ <= duration) {
        // Unchanged until its fade begins.
        s->wakeWithin(s->clock().timeScale() > 0 ? (duration - elapsed_) / s->clock().timeScale()
                                                 : std::numeric_limits<double>::infinity());
    }
    if (elapsed_ > duration) {
        // With duration 2 and fade 0.5, 2.25 seconds elapsed gives t = 0.5 and alpha 0.5. A fade
        // of 0 or less ends the message at once and avoids dividing by zero.
        const double t = fade > 0 ? (elapsed_ - duration) / fade : 1.0;
        if (CanvasGroup* g = group()) {
            g->setAlpha(static_cast<float>(std::max(0.0, 1.0 - t)));
        }
        if (t >= 1) {
            next();
        }
    }
}

}  // namespace quorva::ui
