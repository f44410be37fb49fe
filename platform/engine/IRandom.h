#pragma once

namespace quorva::engine {

// The injectable random source; nothing in the client draws from a hidden
// global generator.
class IRandom {
  public:
    virtual ~IRandom() = default;
    // Uniform in the closed range [min, max] (either order).
    virtual float range(float min, float max) = 0;
    // Uniform in the half-open range [min, max); with max < min, in
    // (max, min]; min when both are equal.
    virtual int range(int min, int max) = 0;
};

}  // namespace quorva::engine
