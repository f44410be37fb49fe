/*
 * Emitters are stepped by hand and checked for how many particles live, whether they still emit,
 * and how single particles change. Emission starts with play and ends by duration or stop, while
 * particles already out live on until their own lifetime is over. Fixed lifetimes make the counts
 * exact.
 */
#include "platform/anim/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorva::anim {
namespace {

// One particle comes every 0.1 s and lives 0.45 s, so at most five live together. At 0.8 s, for
// example, those aged 0, 0.1, 0.2, 0.3 and 0.4 s remain.
ParticleConfig steady() {
    ParticleConfig c;
    c.duration = 2;
    c.rate = 10;
    c.lifetimeMin = c.lifetimeMax = 0.45f;
    return c;
}

TEST(ParticleEmitter, Counts) {
    struct Row {
        const char* name;
        ParticleConfig config;
        std::vector<float> steps;
        int count;
        bool emitting;
    };
    // With no steady rate and a life of 10 s, the count is just the sum of the bursts reached: 30
    // at 0.5 s, and 35 at 1.1 s once the burst at 1 s has fired.
    ParticleConfig burst = steady();
    burst.rate = 0;
    burst.bursts = {{0, 30}, {1, 5}};
    burst.lifetimeMin = burst.lifetimeMax = 10;
    // Two seconds at ten a second would make 20 long-lived particles, so the limit of 7 is what
    // decides the count.
    ParticleConfig capped = steady();
    capped.lifetimeMin = capped.lifetimeMax = 10;
    capped.maxParticles = 7;
    // Sixteen steps make 1.6 s, past three cycles of 0.5 s, and both the emission and the count of
    // five must survive each restart.
    ParticleConfig looping = steady();
    looping.looping = true;
    looping.duration = 0.5f;
    const Row rows[] = {
        {"lifetime bounds the living",
         steady(),
         {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
         5,
         true},
        {"emission ends after its duration", steady(), {1.0f, 1.0f, 0.3f}, 2, false},
        {"everything runs out", steady(), {2.0f, 1.0f}, 0, false},
        {"bursts at their times", burst, {0.5f}, 30, true},
        {"bursts at their times, second", burst, {0.5f, 0.6f}, 35, true},
        {"never past the cap", capped, {1.0f, 1.0f}, 7, false},
        {"looping keeps emitting",
         looping,
         {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f,
          0.1f},
         5,
         true},
    };
    for (const auto& row : rows) {
        ParticleEmitter emitter(row.config);
        emitter.play();
        for (float step : row.steps) {
            emitter.update(step);
        }
        EXPECT_EQ(emitter.particleCount(), row.count) << row.name;
        EXPECT_EQ(emitter.isEmitting(), row.emitting) << row.name;
    }
}

TEST(ParticleEmitter, StopAndClear) {
    ParticleEmitter emitter(steady());
    EXPECT_FALSE(emitter.isAlive());
    emitter.update(1.0f);
    EXPECT_EQ(emitter.particleCount(), 0);  // nothing before play
    emitter.play();
    emitter.update(0.3f);
    // A plain stop ends emission but lets the three living particles age, so the emitter stays
    // alive until the next 0.5 s outlasts them. Passing true removes them at once.
    emitter.stop();
    EXPECT_EQ(emitter.particleCount(), 3);
    EXPECT_TRUE(emitter.isAlive());
    emitter.update(0.5f);
    EXPECT_EQ(emitter.particleCount(), 0);
    EXPECT_FALSE(emitter.isAlive());
    emitter.play();
    emitter.update(0.3f);
    emitter.stop(true);
    EXPECT_EQ(emitter.particleCount(), 0);
}

TEST(ParticleEmitter, ParticlesMoveAndChangeOverTheirLife) {
    ParticleConfig c;
    c.rate = 0;
    c.bursts = {{0, 1}};
    c.lifetimeMin = c.lifetimeMax = 2;
    c.speedMin = c.speedMax = 10;
    c.angle = 0;
    c.gravityY = -10;
    c.startSize = 2;
    c.endSize = 0;
    c.startColor = {1, 0, 0, 1};
    c.endColor = {1, 0, 0, 0};
    ParticleEmitter emitter(c);
    emitter.play();
    // A step of zero fires the burst at time 0 with the particle still at age 0, so the next
    // second brings it to exactly half its life.
    emitter.update(0);
    ASSERT_EQ(emitter.particleCount(), 1);
    emitter.update(1);
    const Particle& p = emitter.particles()[0];
    EXPECT_NEAR(p.x, 10, 1e-4);
    // Gravity changes the velocity before the position moves: one step of 1 s gives vy -10 and
    // then y -10, where the exact curve would give -5. The result therefore depends on the step
    // size.
    EXPECT_NEAR(p.y, -10, 1e-4);
    EXPECT_NEAR(p.size, 1, 1e-4);
    EXPECT_NEAR(p.color[3], 0.5f, 1e-4);
}

TEST(ParticleEmitter, SameSeedSameRun) {
    ParticleConfig c = steady();
    c.speedMin = 1;
    c.speedMax = 5;
    c.spread = 90;
    // Two emitters with equal configs draw the same random numbers, so even with varied speed and
    // direction their particles match one by one.
    ParticleEmitter a(c), b(c);
    a.play();
    b.play();
    a.update(0.35f);
    b.update(0.35f);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    for (int i = 0; i < a.particleCount(); ++i) {
        EXPECT_FLOAT_EQ(a.particles()[i].vx, b.particles()[i].vx);
    }
}

}  // namespace
}  // namespace quorva::anim
