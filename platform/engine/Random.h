#pragma once

#include <cstdint>
#include <random>

#include "platform/engine/IRandom.h"

namespace quorva::engine {

// Seedable random source; the same seed gives the same sequence everywhere.
class Random final : public IRandom {
  public:
    explicit Random(std::uint32_t seed = std::random_device{}()) : engine_(seed) {}
    void seed(std::uint32_t seed) { engine_.seed(seed); }

    float range(float min, float max) override;
    int range(int min, int max) override;

  private:
    std::mt19937 engine_;
};

}  // namespace quorva::engine
