/*
 * Pins how an amount is split into chips, how a chip's value is read from a picture name, and how
 * the set of values stays sorted. Splitting walks the values from the largest down, so it depends
 * on the order that adding keeps.
 */
#include "common/format/ChipValues.h"

#include <gtest/gtest.h>

namespace quorva::common {
namespace {

using Chips = std::vector<std::int64_t>;

// The values go in unsorted, so a split that starts with the largest also shows that adding sorts
// them.
ChipValues tableChips() {
    ChipValues chips;
    for (std::int64_t value : {10000, 1000, 100000, 5000, 50000}) {
        chips.add(value);
    }
    return chips;
}

TEST(ChipValues, SplitsLargestFirstWithinTheLimit) {
    struct Row {
        std::int64_t value;
        std::int32_t limit;
        Chips chips;
    };
    // The limit counts chips of one value, not the whole result: 160000 with limit 1 still gives
    // three chips. In the first row 234567 takes two of 100000, three of 10000 and four of 1000,
    // and the remaining 567 is dropped.
    const Row rows[] = {
        {234567, 10, {100000, 100000, 10000, 10000, 10000, 1000, 1000, 1000, 1000}},
        {500, 10, {1000}},  // below the smallest chip
        {1000, 10, {1000}},
        {250000, 1, {100000}},  // the limit is passed: stop after the first value
        {160000, 1, {100000, 50000, 10000}},
        {234567, 0, {}},  // limit 0: nothing for an amount of a chip or more
        {999, 0, {1000}},
        {0, 10, {}},
        {-5000, 10, {}},
        {2000000, 10, Chips(10, 100000)},  // twenty chips fit, ten are shown
    };
    const ChipValues chips = tableChips();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        SCOPED_TRACE(row.limit);
        EXPECT_EQ(chips.split(row.value, row.limit), row.chips);
    }
}

TEST(ChipValues, ReadsOnlyPositiveValuesFromPictureNames) {
    struct Row {
        const char* name;
        std::optional<std::int64_t> value;
    };
    // The prefix is case-sensitive and everything after it must be a number that fits 64 bits; the
    // twenty digits in the last row do not.
    const Row rows[] = {
        {"chip_1000", 1000},
        {"chip_0", std::nullopt},
        {"chip_-5", std::nullopt},
        {"chip_", std::nullopt},
        {"chip_1k", std::nullopt},
        {"Chip_10", std::nullopt},
        {"chip_99999999999999999999", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChipValues::valueOfName(row.name), row.value);
    }
}

TEST(ChipValues, KeepsValuesUniqueAndAscending) {
    ChipValues chips;
    EXPECT_TRUE(chips.add(5000));
    EXPECT_TRUE(chips.add(1000));
    EXPECT_FALSE(chips.add(5000));
    EXPECT_FALSE(chips.add(0));
    EXPECT_FALSE(chips.add(-1));
    EXPECT_EQ(chips.sorted(), (Chips{1000, 5000}));
    // Without any values there is no smallest chip to fall back on, so the result is empty.
    EXPECT_EQ(ChipValues{}.split(5000, 10), Chips{});
}

}  // namespace
}  // namespace quorva::common
