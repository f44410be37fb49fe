#pragma once

#include <functional>

namespace quorva::ui {

enum class Easing { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutCubic };

// Eased fraction for t in 0..1.
double ease(Easing easing, double t);

// Movement of a scroll position: drags, inertia with deceleration, timed glides to a target and
// optional snapping. Bounded motion stays within [0, max]; a looping list runs unbounded.
class ScrollMotion {
  public:
    double position() const { return position_; }
    void setPosition(double p);
    double velocity() const { return velocity_; }
    // Sets the speed (units per second) and lets inertia carry it.
    void setVelocity(double v);
    void stop();

    void setBounds(double maxPosition) { max_ = maxPosition; }
    void setBounded(bool bounded) { bounded_ = bounded; }
    void setInertia(bool on) { inertia_ = on; }
    // The share of the speed kept after one second.
    void setDecelerationRate(double rate) { deceleration_ = rate; }

    void beginDrag();
    // The content was dragged by `delta` (positive: towards its end) in `dt` seconds.
    void dragBy(double delta, double dt);
    void endDrag();
    bool dragging() const { return dragging_; }

    // Glides to `target` in `seconds`; 0 seconds jumps at once. `done` runs on arrival.
    void glideTo(double target, double seconds, Easing easing, std::function<void()> done = {});
    bool gliding() const { return glide_.active; }

    // When set, motion that has slowed below `speed` glides to the returned snap position.
    void setSnap(std::function<double(double position)> nearest, double speed = 50,
                 double seconds = 0.2);
    void clearSnap() { snap_ = {}; }

    // Advances the motion; returns whether the position moved.
    bool step(double dt);

  private:
    double clamp(double p) const;

    double position_ = 0;
    double velocity_ = 0;
    double max_ = 0;
    bool bounded_ = true;
    bool inertia_ = true;
    double deceleration_ = 0.135;
    bool dragging_ = false;
    struct Glide {
        bool active = false;
        double from = 0;
        double to = 0;
        double seconds = 0;
        double elapsed = 0;
        Easing easing = Easing::Linear;
        std::function<void()> done;
    } glide_;
    std::function<double(double)> snap_;
    double snapSpeed_ = 50;
    double snapSeconds_ = 0.2;
};

}  // namespace quorva::ui
