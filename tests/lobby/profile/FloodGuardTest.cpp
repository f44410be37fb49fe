#include <gtest/gtest.h>

#include "common/room_views/chat/FloodGuard.h"

namespace quorva::lobby {
namespace {

using common::FloodGuard;

// The guard on a stepped clock: what goes out at each instant.
TEST(FloodGuard, FiveLinesInFiveSecondsThenTenSecondsBlockedAndNoBurstAfter) {
    FloodGuard guard;
    struct Step {
        double at;
        bool passes;
    };
    const Step steps[] = {
        {0.0, true},   {0.5, true},   {1.0, true},
        {1.5, true},   {2.0, true},   {2.5, false},  // the sixth within 5 s blocks for 10 s
        {6.0, false},   // the first lines' window has passed, still blocked
        {12.4, false},  // blocked until 12.5
        {12.5, true},   // released: the count starts at zero
        {12.6, true},  {12.7, true},  {12.8, true},
        {12.9, true},  {13.0, false},  // earlier reductions cannot make room for a burst
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        EXPECT_EQ(guard.Check(s.at), s.passes);
    }
    EXPECT_TRUE(guard.Blocked(13.0));
    EXPECT_FALSE(guard.Blocked(23.0));
    EXPECT_EQ(guard.Count(23.0), 0u);
}

TEST(FloodGuard, NeverMoreThanFiveInAnyFiveSecondWindow) {
    FloodGuard guard;
    std::vector<double> passed;
    for (int i = 0; i < 400; ++i) {
        const double at = i * 0.3;
        if (guard.Check(at)) {
            passed.push_back(at);
        }
    }
    ASSERT_GT(passed.size(), 10u);
    for (std::size_t i = 0; i + FloodGuard::kLimit < passed.size(); ++i) {
        EXPECT_GE(passed[i + FloodGuard::kLimit] - passed[i], FloodGuard::kWindow) << i;
    }
}

}  // namespace
}  // namespace quorva::lobby
