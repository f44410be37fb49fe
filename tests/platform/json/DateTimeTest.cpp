/*
 * Checks DateTime in both directions: parsing ISO 8601 text into a UTC instant, a zone kind and
 * the original text, and writing values built from a time point. Malformed text gives an empty
 * result.
 */
#include <gtest/gtest.h>

#include "platform/json/DateTime.h"

namespace quorva::json {
namespace {

using namespace std::chrono;

TEST(DateTime, ReadsTheShapesServersSend) {
    struct Row {
        std::string_view text;
        sys_time<DateTime::Ticks> utc;
        DateTime::Zone zone;
    };
    // One tick is 100 ns, so ".1234567" is 1234567 ticks and the eighth and ninth digits are cut
    // off. Offsets are subtracted to get UTC: 21:07:09+07:00 and 09:07:09-05:00 both give
    // 14:07:09.
    const auto base = sys_days{2024y / 3 / 5} + 14h + 7min + 9s;
    const Row rows[] = {
        {"2024-03-05T14:07:09", base, DateTime::Zone::Unspecified},
        {"2024-03-05T14:07:09Z", base, DateTime::Zone::Utc},
        {"2024-03-05T14:07:09.1234567Z", base + DateTime::Ticks{1234567}, DateTime::Zone::Utc},
        {"2024-03-05T14:07:09.123456789Z", base + DateTime::Ticks{1234567}, DateTime::Zone::Utc},
        {"2024-03-05T14:07:09.5", base + 500ms, DateTime::Zone::Unspecified},
        {"2024-03-05T21:07:09.123+07:00", base + 123ms, DateTime::Zone::Offset},
        {"2024-03-05T09:07:09-05:00", base, DateTime::Zone::Offset},
        {"2024-03-05T19:37:09+0530", base, DateTime::Zone::Offset},
        {"2024-03-05T16:07:09+02", base, DateTime::Zone::Offset},
        {"2024-03-05 14:07:09", base, DateTime::Zone::Unspecified},
        {"2024-03-05T14:07", base - 9s, DateTime::Zone::Unspecified},
        {"2024-03-05", sys_days{2024y / 3 / 5}, DateTime::Zone::Unspecified},
        {"2024-02-29T00:00:00Z", sys_days{2024y / 2 / 29}, DateTime::Zone::Utc},
        {"0001-01-01T00:00:00", sys_days{1y / 1 / 1}, DateTime::Zone::Unspecified},
    };
    for (const auto& row : rows) {
        const auto value = DateTime::parse(row.text);
        ASSERT_TRUE(value) << row.text;
        EXPECT_EQ(value->utc(), row.utc) << row.text;
        EXPECT_EQ(value->zone(), row.zone) << row.text;
        EXPECT_EQ(value->text(), row.text) << "the original text is kept";
    }
}

TEST(DateTime, RefusesMalformedText) {
    // Nothing is trimmed or rounded into shape: surrounding white space, one-digit fields, hour 24
    // and 29 February of a non-leap year are refused.
    for (std::string_view text :
         {"", "2024", "2024-3-5", "2023-02-29", "2024-13-01", "0000-01-01", "2024-03-05T24:00:00",
          "2024-03-05T14:60", "2024-03-05T14:07:09.", "2024-03-05T14:07:09Zx",
          "2024-03-05T14:07:09+7", "2024-03-05T14:07:09+07:0", "2024-03-05Z", " 2024-03-05",
          "2024-03-05T14:07:09\n"}) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
}

TEST(DateTime, BuiltValuesWriteIsoForm) {
    const auto t = sys_days{2024y / 3 / 5} + 14h + 7min + 9s;
    EXPECT_EQ(DateTime().text(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime(t).text(), "2024-03-05T14:07:09Z");
    EXPECT_EQ(DateTime(t + 120ms, DateTime::Zone::Unspecified).text(), "2024-03-05T14:07:09.12");
    // The time is written as passed in, not shifted by the offset; -330 minutes becomes -05:30.
    // The line above it drops the trailing zero of 120 ms.
    EXPECT_EQ(DateTime(t, DateTime::Zone::Offset, -330min).text(), "2024-03-05T14:07:09-05:30");
    // A single tick must survive writing and parsing, which needs all seven fraction digits.
    EXPECT_EQ(DateTime::parse(DateTime(t + DateTime::Ticks{1}).text())->utc(),
              t + DateTime::Ticks{1});
}

}  // namespace
}  // namespace quorva::json
