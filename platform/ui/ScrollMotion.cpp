/*
 * Advances a scroll position through timed glides, drags and inertia. Each step() lets an active
 * glide decide alone, does nothing during a drag, and otherwise applies velocity and then
 * snapping. Starting a drag or setting a velocity cancels a glide without running its callback.
 */
#include "platform/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorva::ui {

double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::InQuad:
            return t * t;
        case Easing::OutQuad:
            return t * (2 - t);
        case Easing::InOutQuad:
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Easing::OutCubic: {
            const double u = t - 1;
            return u * u * u + 1;
        }
        case Easing::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    }
    return t;
}

double ScrollMotion::clamp(double p) const {
    return bounded_ ? std::clamp(p, 0.0, std::max(0.0, max_)) : p;
}

void ScrollMotion::setPosition(double p) {
    position_ = clamp(p);
}

void ScrollMotion::setVelocity(double v) {
    glide_.active = false;
    velocity_ = v;
}

void ScrollMotion::stop() {
    velocity_ = 0;
    glide_.active = false;
}

void ScrollMotion::beginDrag() {
    dragging_ = true;
    stop();
}

void ScrollMotion::dragBy(double delta, double dt) {
    if (!dragging_) {
        return;
    }
    position_ = clamp(position_ + delta);
    // A zero dt keeps the previous velocity and avoids dividing by zero. Otherwise 6 units in 0.02
    // s leave 300 units per second for inertia to use after release.
    if (dt > 0) {
        velocity_ = delta / dt;
    }
}

void ScrollMotion::endDrag() {
    dragging_ = false;
    if (!inertia_) {
        velocity_ = 0;
    }
}

void ScrollMotion::glideTo(double target, double seconds, Easing easing,
                           std::function<void()> done) {
    velocity_ = 0;
    target = clamp(target);
    if (seconds <= 0) {
        glide_.active = false;
        position_ = target;
        if (done) {
            done();
        }
        return;
    }
    // Replaces any glide in progress, whose callback is then dropped without being called.
    glide_ = {true, position_, target, seconds, 0, easing, std::move(done)};
}

void ScrollMotion::setSnap(std::function<double(double)> nearest, double speed, double seconds) {
    snap_ = std::move(nearest);
    snapSpeed_ = speed;
    snapSeconds_ = seconds;
}

bool ScrollMotion::step(double dt) {
    const double before = position_;
    if (glide_.active) {
        glide_.elapsed += dt;
        const double t = glide_.elapsed / glide_.seconds;
        position_ = glide_.from + (glide_.to - glide_.from) * ease(glide_.easing, t);
        if (t >= 1) {
            position_ = glide_.to;
            glide_.active = false;
            // The callback is moved out and the glide marked inactive first, so the callback can
            // itself start another glide without it being overwritten here.
            if (auto done = std::move(glide_.done)) {
                glide_.done = {};
                done();
            }
        }
        return position_ != before;
    }
    if (dragging_) {
        return false;
    }
    if (velocity_ != 0) {
        position_ += velocity_ * dt;
        // Raising the rate to dt makes the slowdown independent of frame length: at 0.135, two
        // steps of 0.5 s keep the same share of speed as one step of 1 s.
        velocity_ *= std::pow(deceleration_, dt);
        const double clamped = clamp(position_);
        if (clamped != position_) {
            position_ = clamped;
            velocity_ = 0;
        }
        if (std::abs(velocity_) < 1) {
            velocity_ = 0;
        }
    }
    if (snap_ && std::abs(velocity_) < snapSpeed_) {
        const double target = snap_(position_);
        // The tolerance stops a position already on its snap point from starting a new glide on
        // every step.
        if (std::abs(target - position_) > 1e-6) {
            glideTo(target, snapSeconds_, Easing::OutQuad);
        }
    }
    return position_ != before;
}

}  // namespace quorva::ui
