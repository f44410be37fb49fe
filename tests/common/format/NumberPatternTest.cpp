/*
 * Covers the number patterns that money texts are built from, and the general float format. Commas
 * between digit places group thousands, while each comma right after the last whole digit place
 * divides by 1000.
 */
#include "common/format/NumberPattern.h"

#include <gtest/gtest.h>

namespace quorva::common {
namespace {

TEST(NumberPattern, AppliesPlaceholdersGroupingAndScaling) {
    struct Row {
        const char* pattern;
        std::int64_t value;
        const char* text;
    };
    // Rounding comes after scaling: 1500 under "0,0,k" is 1.5, rounds to 2 and is padded to "02k".
    // In the same way -400 becomes -0.4 and then 0, which drops its sign.
    const Row rows[] = {
        {"0,0", 1, "01"},
        {"0,0", 1234567, "1,234,567"},
        {"0", 0, "0"},
        {"0,0,k", 1499, "01k"},
        {"0,0,k", 1500, "02k"},
        {"0,.#k", 1050, "1.1k"},  // half away from zero
        {"0,.#k", 1049, "1k"},
        {"0,,.#M", 999950, "1M"},  // carry through every digit
        {"0,0,,,.##, B", 1005000000, "01.01 B"},
        {"0.00", 7, "7.00"},
        {"0,0,k", -400, "00k"},  // no minus sign on a shown zero
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pattern);
        EXPECT_EQ(NumberPattern(row.pattern).format(row.value), row.text);
    }
}

TEST(NumberPattern, FloatsAreTakenToSevenSignificantDigitsFirst) {
    struct Row {
        float value;
        const char* pattern;
        const char* text;
    };
    // Cutting to seven digits first turns the stored 2.67499995 back into 2.675, which then rounds
    // to 2.68; rounding the stored value directly would give 2.67.
    const Row rows[] = {
        {1.005f, "0.00", "1.01"},  // 1.00499999... as a float
        {2.675f, "0.00", "2.68"}, {0.125f, "0.0", "0.1"},
        {0.15f, "0.0", "0.2"},    {-1.25f, "0.0", "-1.3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(NumberPattern(row.pattern).format(row.value), row.text);
    }
}

TEST(FormatGeneral, SevenSignificantDigitsWithoutTrailingZeros) {
    struct Row {
        float value;
        const char* text;
    };
    // Plain digits are used from 0.0001 up to seven whole digits. Outside that range the text has
    // an exponent of at least two digits, as in "1E-05".
    const Row rows[] = {
        {1.0f, "1"},
        {1.5f, "1.5"},
        {12.345678f, "12.34568"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(formatGeneral(row.value), row.text);
    }
}

}  // namespace
}  // namespace quorva::common
