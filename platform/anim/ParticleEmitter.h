#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/anim/SkeletonData.h"

namespace quorva::anim {

struct Burst {
    float time = 0;  // seconds into each cycle
    int count = 0;
};

struct ParticleConfig {
    float duration = 1;  // seconds of one emission cycle
    bool looping = false;
    float rate = 10;  // particles per second
    std::vector<Burst> bursts;
    int maxParticles = 100;
    float lifetimeMin = 1, lifetimeMax = 1;
    float speedMin = 0, speedMax = 0;
    float angle = 90, spread = 0;  // direction in degrees (counter-clockwise from +x) ± spread/2
    float gravityX = 0, gravityY = 0;
    float startSize = 1, endSize = 1;
    Rgba startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    std::uint32_t seed = 1;
};

struct Particle {
    float x = 0, y = 0, vx = 0, vy = 0;
    float age = 0, lifetime = 1;
    float size = 1;
    Rgba color{1, 1, 1, 1};
};

// A particle system in local coordinates: emits while playing for
// `duration` seconds (again and again when looping); each particle lives
// its lifetime. Randomness comes from a seeded generator, so a run repeats.
class ParticleEmitter {
  public:
    explicit ParticleEmitter(ParticleConfig config = {});

    const ParticleConfig& config() const { return config_; }
    float duration() const { return config_.duration; }

    // Starts a new emission cycle (particles alive stay).
    void play();
    // Stops emitting; living particles run out unless `clear`.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    void update(float deltaSeconds);

    bool isEmitting() const { return emitting_; }
    // Emitting or with living particles.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

  private:
    void emit(int count, float age);
    void emitBursts(float from, float to, float end);
    void advance(Particle& p, float dt) const;

    ParticleConfig config_;
    std::mt19937 random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;   // within the current cycle
    double owed_ = 0;  // fractional particles not yet emitted
};

}  // namespace quorva::anim
