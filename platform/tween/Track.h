#pragma once

namespace quorva::tween {

// One animated property. The tweener calls begin() when the tween starts
// (after its delay), then apply() with eased progress, usually 0..1.
class Track {
  public:
    virtual ~Track() = default;
    // Captures the start state.
    virtual void begin() = 0;
    virtual void apply(double eased) = 0;
    // Incremental loops: the next cycle continues from where this one ended.
    virtual void nextCycle() {}
};

}  // namespace quorva::tween
