/*
 * Simulates particles so that a long step looks much like several short ones. update() first ages
 * the living particles, then splits the step at cycle ends and creates new ones through
 * emitBursts() and emit(), each moved on by the time since its emission moment. Between calls
 * time_ and owed_ carry the place in the cycle and the unpaid fraction of the rate; play() resets
 * both.
 */
#include "platform/anim/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorva::anim {

ParticleEmitter::ParticleEmitter(ParticleConfig config)
    : config_(std::move(config)), random_(config_.seed) {
    config_.duration = std::max(0.0f, config_.duration);
    config_.maxParticles = std::max(0, config_.maxParticles);
}

void ParticleEmitter::play() {
    emitting_ = true;
    time_ = 0;
    owed_ = 0;
    // Bursts count in (from, to], so a start below zero is needed to include one at time 0.
    emitBursts(-1.0f, 0.0f, 0.0f);
}

void ParticleEmitter::stop(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) {
        clear();
    }
}

void ParticleEmitter::advance(Particle& p, float dt) const {
    p.age += dt;
    p.vx += config_.gravityX * dt;
    p.vy += config_.gravityY * dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    const float t = std::min(1.0f, p.age / p.lifetime);
    p.size = config_.startSize + (config_.endSize - config_.startSize) * t;
    for (std::size_t c = 0; c < 4; ++c) {
        p.color[c] = config_.startColor[c] + (config_.endColor[c] - config_.startColor[c]) * t;
    }
}

void ParticleEmitter::emit(int count, float age) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto between = [&](float lo, float hi) { return lo + (hi - lo) * unit(random_); };
    for (int i = 0; i < count && particleCount() < config_.maxParticles; ++i) {
        Particle p;
        // The random draws come in a fixed order, angle, speed, lifetime; changing it changes what
        // a given seed produces.
        const float degrees = config_.angle + (unit(random_) - 0.5f) * config_.spread;
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float speed = between(config_.speedMin, config_.speedMax);
        p.vx = std::cos(radians) * speed;
        p.vy = std::sin(radians) * speed;
        // The floor keeps the division by lifetime in advance() finite.
        p.lifetime = std::max(1e-3f, between(config_.lifetimeMin, config_.lifetimeMax));
        p.size = config_.startSize;
        p.color = config_.startColor;
        if (age > 0) {
            advance(p, age);
        }
        if (p.age < p.lifetime) {
            particles_.push_back(p);
        }
    }
}

// Bursts timed in (from, to] of the cycle; `end` is the cycle time at the
// end of the whole step, from which a particle's age follows.
void ParticleEmitter::emitBursts(float from, float to, float end) {
    for (const auto& burst : config_.bursts) {
        if (burst.time > from && burst.time <= to) {
            emit(burst.count, end - burst.time);
        }
    }
}

void ParticleEmitter::update(float deltaSeconds) {
    const float dt = std::max(0.0f, deltaSeconds);
    for (auto& p : particles_) {
        advance(p, dt);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // Emission moments are placed where they fall in the step, so a particle
    // made early in a long step is as old as it would be in short ones.
    float left = dt;
    while (emitting_ && left > 0) {
        // With a zero duration the whole rest of the step is one span, after which emission stops
        // even when looping.
        const float span = config_.duration <= 0 ? left : std::min(left, config_.duration - time_);
        const float from = time_;
        const float to = time_ + span;
        const float stepEnd = time_ + left;
        const double before = owed_;
        owed_ += static_cast<double>(config_.rate) * span;
        emitBursts(from, to, stepEnd);
        // At rate 10 a step of 0.25 owes 2.5: particles are made at 0.1 and 0.2, and 0.5 stays
        // owed. The next step then places its first one 0.05 in. The small addend keeps rounding
        // from holding back a particle that is due.
        const int whole = static_cast<int>(std::floor(owed_ + 1e-6));
        for (int k = 1; k <= whole; ++k) {
            const double at = from + (k - before) / config_.rate;
            emit(1, static_cast<float>(stepEnd - at));
        }
        owed_ -= whole;
        time_ = to;
        left -= span;
        if (time_ >= config_.duration) {
            if (!config_.looping || config_.duration <= 0) {
                emitting_ = false;
            } else {
                time_ = 0;
                emitBursts(-1.0f, 0.0f, left);
            }
        }
    }
}

}  // namespace quorva::anim
