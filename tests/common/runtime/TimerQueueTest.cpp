/*
 * Checks a bounded timer queue that reads its time from an injected millisecond clock, while
 * delays are given in seconds. A test moves `now` by hand, calls Update and looks at which names
 * were appended to `ran`. Initialize must come before SetTimer, which otherwise returns false and
 * keeps nothing.
 */
#include "common/runtime/TimerQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorva::common {
namespace {

class TimerQueueTest : public ::testing::Test {
  protected:
    std::int64_t now = 0;
    std::vector<std::string> ran;
    // The lambda reads the field through `this`, so assigning `now` moves the queue's time without
    // another call.
    TimerQueue queue{8, [this] { return now; }};

    TimerQueue::CallBack record(std::string name) {
        return [this, name] { ran.push_back(name); };
    }
};

TEST_F(TimerQueueTest, RefusesTimersBeforeInitialize) {
    EXPECT_FALSE(queue.SetTimer(record("early"), 0));
    queue.Initialize();
    now = 1;
    queue.Update();
    EXPECT_TRUE(ran.empty());
}

TEST_F(TimerQueueTest, ReleasesDueTimersInDueOrder) {
    queue.Initialize();
    ASSERT_TRUE(queue.SetTimer(record("late"), 2.0));
    ASSERT_TRUE(queue.SetTimer(record("soon"), 0.4));
    ASSERT_TRUE(queue.SetTimer(record("sooner"), 0.3));  // under 1 ms apart still ordered
    ASSERT_TRUE(queue.SetTimer(record("same-a"), 1.0));
    ASSERT_TRUE(queue.SetTimer(record("same-b"), 1.0));

    // The delays 0.3 and 0.4 fall due at 300 and 400, so 399 releases just the first.
    now = 399;
    queue.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"sooner"}));
    // A timer due at exactly `now` is released, and the two with equal due times come out in the
    // order they were set.
    now = 1000;
    queue.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"sooner", "soon", "same-a", "same-b"}));
    now = 10'000;
    queue.Update();
    EXPECT_EQ(ran.back(), "late");
}

TEST_F(TimerQueueTest, FarApartDueTimesDoNotWrap) {
    queue.Initialize();
    // 2^32 ms apart: a 32-bit difference would call these equal.
    ASSERT_TRUE(queue.SetTimer(record("far"), 4294967296.0));
    ASSERT_TRUE(queue.SetTimer(record("near"), 1.0));
    now = 1000;
    queue.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"near"}));
}

TEST_F(TimerQueueTest, CallbackMaySetAnotherTimer) {
    queue.Initialize();
    ASSERT_TRUE(queue.SetTimer(
        [this] {
            ran.push_back("first");
            EXPECT_TRUE(queue.SetTimer(record("chained"), 0));
        },
        0));
    // The chained timer has no delay and is due at the unchanged `now`, so this same Update call
    // runs it too.
    queue.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "chained"}));
}

TEST_F(TimerQueueTest, FullQueueRefuses) {
    TimerQueue small(1, [this] { return now; });
    small.Initialize();
    EXPECT_TRUE(small.SetTimer(record("a"), 1));
    EXPECT_FALSE(small.SetTimer(record("b"), 1));
}

}  // namespace
}  // namespace quorva::common
