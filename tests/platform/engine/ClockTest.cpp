/*
 * Tests the engine's time sources and its random numbers. ManualClock is moved by hand, which
 * gives exact expectations for frame time, time scale, tick counts and the wall clock, while
 * SteadyClock follows real time and can only be checked for direction. Frame values depend on call
 * order: advance() moves the clock, and beginFrame() then publishes the step. Random is checked
 * for its bounds and for repeating with the same seed.
 */
#include "platform/engine/ManualClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "platform/engine/Random.h"
#include "platform/engine/SteadyClock.h"

namespace quorva::engine {
namespace {

using namespace std::chrono_literals;

TEST(ManualClock, FrameValuesMoveOnlyAtFrameStartAndFollowTheTimeScale) {
    ManualClock clock;
    clock.advance(0.5);
    // Real time has already moved, but the frame time waits for beginFrame().
    EXPECT_EQ(clock.time(), 0.0);
    EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 0.5);
    clock.beginFrame();
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(clock.time(), 0.5);

    // At scale 0 the second passes only in the unscaled values: those go from 0.5 to 1.5 while
    // time() stays at 0.5.
    clock.setTimeScale(0.0f);
    clock.advance(1.0);
    clock.beginFrame();
    EXPECT_EQ(clock.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 1.0f);
    EXPECT_DOUBLE_EQ(clock.time(), 0.5);
    EXPECT_DOUBLE_EQ(clock.unscaledTime(), 1.5);

    // A quarter second at scale 2 adds 0.5, taking time() from 0.5 to 1.0.
    clock.setTimeScale(2.0f);
    clock.advance(0.25);
    clock.beginFrame();
    EXPECT_DOUBLE_EQ(clock.time(), 1.0);
    // A negative scale is stored as 0, so game time can't run backwards.
    clock.setTimeScale(-1.0f);
    EXPECT_EQ(clock.timeScale(), 0.0f);
}

TEST(ManualClock, TickCountIsSigned32BitAndWraps) {
    struct Row {
        // Milliseconds in 64 bits, so that a row can start beyond the 32-bit range.
        std::int64_t base;
        double advance;
        std::int32_t expected;
    };
    // The count is the low 32 bits of base plus elapsed milliseconds, read as signed. One past the
    // maximum gives the minimum, and 0xFFFFFFFF + 2 = 0x100000001 leaves 1.
    const Row rows[] = {
        {0, 1.5, 1500},
        {std::numeric_limits<std::int32_t>::max(), 0.001, std::numeric_limits<std::int32_t>::min()},
        {0xFFFFFFFFLL, 0.002, 1},
    };
    for (const auto& row : rows) {
        ManualClock clock;
        clock.setTickBase(row.base);
        clock.advance(row.advance);
        EXPECT_EQ(clock.tickCount(), row.expected) << row.base;
    }
    ManualClock clock;
    // 250 ms from here pass the maximum by 150, so the second reading is negative. The subtraction
    // is done unsigned because signed overflow is undefined.
    clock.setTickBase(std::numeric_limits<std::int32_t>::max() - 100);
    const std::int32_t before = clock.tickCount();
    clock.advance(0.25);
    // Spacing by 32-bit subtraction survives the wrap.
    EXPECT_EQ(static_cast<std::int32_t>(static_cast<std::uint32_t>(clock.tickCount()) -
                                        static_cast<std::uint32_t>(before)),
              250);
}

TEST(ManualClock, WallClockAdvancesWithTimeAndLocalAppliesTheOffset) {
    ManualClock clock;
    // 23:00 UTC plus two hours and 90 seconds is 01:01:30 on the next day, so the offset has to be
    // applied before the date is split off.
    const UtcTime start = std::chrono::sys_days{2024y / 3 / 1} + 23h;
    clock.setUtcNow(start);
    clock.setUtcOffset(120min);
    clock.advance(90.0);
    EXPECT_EQ(clock.utcNow(), start + 90s);
    const auto local = clock.localNow();
    const auto day = std::chrono::floor<std::chrono::days>(local);
    EXPECT_EQ(std::chrono::year_month_day{day}, 2024y / 3 / 2);
    EXPECT_EQ(std::chrono::hh_mm_ss{local - day}.hours(), 1h);
}

TEST(SteadyClock, MovesForwardAndNeverBackwards) {
    SteadyClock clock;
    clock.beginFrame();
    const double first = clock.unscaledTime();
    clock.beginFrame();
    // Equal is allowed: two frames may start within one reading of the clock.
    EXPECT_GE(clock.unscaledTime(), first);
    EXPECT_GE(clock.deltaTime(), 0.0f);
}

// --- random source

TEST(Random, DrawsStayInTheirRangesAndRepeatWithTheSeed) {
    struct IntRow {
        int min;
        int max;
        int low;
        int high;  // inclusive bounds of the results
    };
    // The first bound can be drawn and the second can't, even when the second is the smaller: 0
    // and -400 give -399 to 0. Equal bounds give that value.
    const IntRow ints[] = {
        {-30, 30, -30, 29}, {0, 1, 0, 0}, {5, 5, 5, 5}, {0, -400, -399, 0}, {-600, 0, -600, -1},
    };
    Random random(7);
    for (const auto& row : ints) {
        bool sawLow = false;
        bool sawHigh = false;
        // The widest row has 600 values, so 20000 draws miss an end with a chance of about e^-33.
        // The fixed seed makes the result repeat in any case.
        for (int i = 0; i < 20000; ++i) {
            const int v = random.range(row.min, row.max);
            ASSERT_GE(v, row.low) << row.min << "," << row.max;
            ASSERT_LE(v, row.high) << row.min << "," << row.max;
            sawLow |= v == row.low;
            sawHigh |= v == row.high;
        }
        EXPECT_TRUE(sawLow && sawHigh) << row.min << "," << row.max;
    }
    for (int i = 0; i < 1000; ++i) {
        // Unlike whole numbers, the upper bound is allowed here.
        const float f = random.range(-100.0f, 100.0f);
        ASSERT_GE(f, -100.0f);
        ASSERT_LE(f, 100.0f);
    }
    EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);

    Random a(42);
    Random b(42);
    for (int i = 0; i < 10; ++i) {
        // Whole and fractional draws alternate, so the two generators must stay in step across
        // both kinds.
        EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
        EXPECT_EQ(a.range(0.0f, 1.0f), b.range(0.0f, 1.0f));
    }
}

}  // namespace
}  // namespace quorva::engine
