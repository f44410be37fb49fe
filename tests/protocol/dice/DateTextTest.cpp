/*
 * Checks the reader that turns date text into an instant. One table pairs accepted texts with the
 * exact time expected, and another lists texts that must yield nothing. Expected times are built
 * from calendar parts in UTC, so the results do not depend on the machine's time zone or locale.
 * The last lines cover the same reading through a DateItem.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "protocol/dice/DateText.h"

namespace quorva::protocol::dice {
namespace {

using namespace std::chrono;
using Ticks = json::DateTime::Ticks;

// Adds the clock parts to a UTC day. The fraction is passed as Ticks, so milliseconds convert
// without loss and a seven-digit fraction can be given whole.
json::DateTime::Time at(int y, unsigned mo, unsigned d, int h, int mi, int s, Ticks f = Ticks{0}) {
    return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s} + f;
}

TEST(DateText, ReadsIsoAndTheInvariantFormTheSameEverywhere) {
    // Text without a zone is read as UTC, and an offset is subtracted: 23:04:10 at +07:00 becomes
    // 16:04:10. In the twelve-hour form 12:00:00 AM is hour 0 and 12:30 pm stays 12:30. Outer
    // spaces are ignored.
    const struct {
        std::string_view text;
        json::DateTime::Time instant;
    } rows[] = {
        {"2026-12-26T23:04:10", at(2026, 12, 26, 23, 4, 10)},
        {"2026-12-26T23:04:10.6Z", at(2026, 12, 26, 23, 4, 10, milliseconds{600})},
        {"2026-12-26T23:04:10.1234567+07:00", at(2026, 12, 26, 16, 4, 10, Ticks{1234567})},
        {"2026-12-26 23:04", at(2026, 12, 26, 23, 4, 0)},
        {"2026-12-26", at(2026, 12, 26, 0, 0, 0)},
        {"12/26/2026 23:04:10", at(2026, 12, 26, 23, 4, 10)},
        {"12/26/2026 11:04:10 PM", at(2026, 12, 26, 23, 4, 10)},
        {"1/2/2026 12:00:00 AM", at(2026, 1, 2, 0, 0, 0)},
        {"1/2/2026 12:30 pm", at(2026, 1, 2, 12, 30, 0)},
        {"02/29/2024 7:05:09.25", at(2024, 2, 29, 7, 5, 9, milliseconds{250})},
        {"12/26/2026", at(2026, 12, 26, 0, 0, 0)},
        {"  12/26/2026 9:00 AM ", at(2026, 12, 26, 9, 0, 0)},
    };
    for (const auto& row : rows) {
        const auto instant = parseDateText(row.text);
        // The assertion stops the test before an empty result is dereferenced on the next line.
        ASSERT_TRUE(instant) << row.text;
        EXPECT_EQ(*instant, row.instant) << row.text;
    }
}

TEST(DateText, RefusesWhatItCannotRead) {
    // Near misses matter most here. 2/29/2026 fails because 2026 is not a leap year, while
    // 02/29/2024 is accepted above. With AM or PM the hour must be 1 to 12, so both 13:00 PM and
    // 0:30 AM are refused.
    for (std::string_view text : {
             "",
             "   ",
             "yesterday",
             "26/12/2026 10:00",  // day first
             "12/26/26",
             "2/29/2026",
             "12/26/2026 24:00",
             "12/26/2026 13:00 PM",
             "12/26/2026 0:30 AM",
             "12/26/2026 10:60",
             "12/26/2026 10:00 XM",
             "12/26/2026T10:00",
             "12/26/2026 10",
             "2026-13-01T00:00:00",
             "2026-12-26T10:00:00Q",
             "26.12.2026 10:00:00",
             "12/26/2026 10:00:00.",
         }) {
        EXPECT_FALSE(parseDateText(text)) << text;
    }
    // A DateItem without text gives no date instead of a default one.
    EXPECT_FALSE(dateOf(DateItem{}));
    EXPECT_EQ(dateOf(DateItem{std::string("12/26/2026")}), at(2026, 12, 26, 0, 0, 0));
}

}  // namespace
}  // namespace quorva::protocol::dice
