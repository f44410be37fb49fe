#include "platform/engine/ManualClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "platform/engine/SteadyClock.h"

namespace quorva::engine {
namespace {

using namespace std::chrono_literals;

TEST(ManualClock, FrameValuesMoveOnlyAtFrameStartAndFollowTheTimeScale) {
    ManualClock clock;
    clock.advance(0.5);
    EXPECT_EQ(clock.time(), 0.0);
    EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 0.5);
    clock.beginFrame();
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(clock.time(), 0.5);

    clock.setTimeScale(0.0f);
    clock.advance(1.0);
    clock.beginFrame();
    EXPECT_EQ(clock.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 1.0f);
    EXPECT_DOUBLE_EQ(clock.time(), 0.5);
    EXPECT_DOUBLE_EQ(clock.unscaledTime(), 1.5);

    clock.setTimeScale(2.0f);
    clock.advance(0.25);
    clock.beginFrame();
    EXPECT_DOUBLE_EQ(clock.time(), 1.0);
    clock.setTimeScale(-1.0f);
    EXPECT_EQ(clock.timeScale(), 0.0f);
}

TEST(ManualClock, TickCountIsSigned32BitAndWraps) {
    struct Row {
        std::int64_t base;
        double advance;
        std::int32_t expected;
    };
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
    EXPECT_GE(clock.unscaledTime(), first);
    EXPECT_GE(clock.deltaTime(), 0.0f);
}

}  // namespace
}  // namespace quorva::engine
