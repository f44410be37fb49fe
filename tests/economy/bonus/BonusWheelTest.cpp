/*
 * Checks the wheel's static arithmetic without building a wheel: where segments stand, where the
 * wheel stops, and how the time left is written.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "economy/bonus/views/BonusView.h"

namespace quorva::economy::testing {
namespace {

using V = BonusView;

TEST(BonusWheel, SegmentsStandAtTheirTruncatedAngles) {
    const std::vector<std::pair<int, std::vector<int>>> rows = {
        {8, {0, -45, -90, -135, -180, -225, -270, -315}},
        {7, {0, -51, -102, -154, -205, -257, -308}},
    };
    for (const auto& [count, angles] : rows) {
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(V::SegmentAngle(i, count), angles[static_cast<std::size_t>(i)])
                << i << " of " << count;
        }
    }
}

// The won segment comes to rest under the pointer (angle 0 after whole turns)
// for every count: 19 prizes used to leave it on a neighbour.
TEST(BonusWheel, TheWheelRestsOnTheWonSegment) {
    // Segment 3 of 8 stands at −135, so turning by 135 − 5 × 360 = −1665 brings it to the pointer.
    EXPECT_EQ(V::StopAngle(3, 8, 5), -1665);
    EXPECT_EQ(V::StopAngle(-1, 8, 5), -45 - 1800) << "no match: the last segment at the pointer";
    for (int count : {1, 7, 8, 19}) {
        for (int i = 0; i < count; ++i) {
            const int rest = V::StopAngle(i, count, 5) + V::SegmentAngle(i, count);
            EXPECT_EQ(rest % 360, 0) << i << " of " << count;
        }
    }
}

TEST(BonusWheel, CountdownShowsHoursAndMinutesOfTheDay) {
    const std::vector<std::pair<double, std::string>> rows = {
        {300, "00:05"},  {299.5, "00:04"}, {299, "00:04"},   {59.5, "00:00"},
        {-0.5, "00:00"}, {3600, "01:00"},  {90000, "01:00"}, {0, "00:00"},
    };
    for (const auto& [seconds, text] : rows) {
        EXPECT_EQ(V::HoursMinutes(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace quorva::economy::testing
