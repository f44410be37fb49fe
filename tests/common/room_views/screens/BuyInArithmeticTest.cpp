/*
 * Checks the buy-in sums as plain functions, without a view: the range a player may buy, the
 * slider position and its amount, the start of the countdown, and the amount finally sent. Most
 * tests are tables of inputs and expected results, run row by row under a trace that names the
 * row. Compute takes the bank, the credit at the table and the room's limits; the other functions
 * turn a later choice into an amount that must stay within the same bounds. Several rows sit near
 * the 64-bit limit, where a plain product or sum would overflow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "common/room_views/screens/BuyInArithmetic.h"

namespace quorva::common {
namespace {

using A = BuyInArithmetic;
// Amounts are signed 64-bit, so this is the largest bank a row can hold.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(BuyInArithmetic, RefreshFollowsTheWorkedExamplesAndStaysInsideTheLimits) {
    struct Row {
        const char* name;
        A::Limits limits;  // coin, credit, min, max
        A::Case kind;
        std::int64_t min, max;
        float low, high, position;
        std::int64_t amount, bankLeft;
    };
    // Credit is taken off both limits and the bank caps the maximum. With bank 100,000, credit
    // 4,000 and limits 10,000 to 50,000 the range is 6,000 to 46,000. The low slider end is 6,000
    // * 100 / 46,000 cut to 13, the position is halfway to 100 at 56.5, and its whole 56 % of
    // 46,000 gives 25,760. A maximum of 0 leaves the bank as the bound. Near the limit a
    // percentage is computed as x / 100 * p + x % 100 * p / 100, since x * p would overflow.
    const Row rows[] = {
        {"below the minimum",
         {5000, 4000, 10000, 50000},
         A::Case::BelowMinimum,
         0,
         0,
         0,
         0,
         0,
         0,
         0},
        {"already at max",
         {100000, 50000, 10000, 50000},
         A::Case::AlreadyAtMax,
         0,
         0,
         0,
         0,
         0,
         0,
         100000},
        {"middle, no credit",
         {100000, 0, 10000, 50000},
         A::Case::Open,
         10000,
         50000,
         20,
         100,
         60,
         30000,
         70000},
        {"middle, with credit",
         {100000, 4000, 10000, 50000},
         A::Case::Open,
         6000,
         46000,
         13,
         100,
         56.5f,
         25760,
         74240},
        {"exactly the minimum",
         {6000, 4000, 10000, 50000},
         A::Case::Open,
         6000,
         6000,
         100,
         100,
         100,
         6000,
         0},
        {"coin 0 inside the limits", {0, 20000, 10000, 50000}, A::Case::Open, 0, 0, 0, 0, 0, 0, 0},
        {"no maximum",
         {100000, 0, 1000, 0},
         A::Case::Open,
         1000,
         100000,
         1,
         100,
         50.5f,
         50000,
         50000},
        {"minimum above maximum: the bank keeps the rest",
         {100000, 0, 9000, 5000},
         A::Case::Open,
         5000,
         5000,
         100,
         100,
         100,
         5000,
         95000},
        {"a table of one buy-in",
         {4201500000, 0, 20000, 20000},
         A::Case::Open,
         20000,
         20000,
         100,
         100,
         100,
         20000,
         4201480000},
        {"negative limits and credit",
         {1000, -50, -10, -20},
         A::Case::Open,
         0,
         0,
         0,
         0,
         0,
         0,
         1000},
        {"bank near the 64-bit limit",
         {kMax, 0, kMax / 2, 0},
         A::Case::Open,
         kMax / 2,
         kMax,
         49,
         100,
         74.5f,
         kMax / 100 * 74 + kMax % 100 * 74 / 100,
         kMax - (kMax / 100 * 74 + kMax % 100 * 74 / 100)},
        {"bank and credit past the limit",
         {kMax, kMax - 5, kMax, 0},
         A::Case::Open,
         5,
         kMax,
         0,
         100,
         50,
         kMax / 2,
         kMax - kMax / 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto r = A::Compute(row.limits);
        EXPECT_EQ(r.kind, row.kind);
        EXPECT_EQ(r.minValue, row.min);
        EXPECT_EQ(r.maxValue, row.max);
        EXPECT_FLOAT_EQ(r.sliderLow, row.low);
        EXPECT_FLOAT_EQ(r.sliderHigh, row.high);
        // In the other two cases position and amount are not compared, so the zeros in those rows
        // assert nothing about them.
        if (row.kind == A::Case::Open) {
            EXPECT_FLOAT_EQ(r.position, row.position);
            EXPECT_EQ(r.amount, row.amount);
            EXPECT_GE(r.amount, r.minValue);
            EXPECT_LE(r.amount, r.maxValue);
            // A purchase may not exceed the bank, and a negative bank counts as 0 here.
            EXPECT_LE(r.amount, std::max<std::int64_t>(row.limits.coin, 0));
        }
        EXPECT_EQ(r.bankLeft, row.bankLeft);
    }
}

TEST(BuyInArithmetic, SliderMovesInHundredthsBetweenTheMinimumAndTheBank) {
    struct Row {
        float position;
        std::int64_t maxValue, minValue, coin;
        bool moved;
        std::int64_t amount;
    };
    // The fraction of a percent is cut, so 37.9 gives 37 % of 50,000. The percentage is taken of
    // maxValue first and then bounded: 10 % of 50,000 is 5,000, raised to the minimum of 10,000,
    // and 100 % is 50,000, lowered to a bank of 20,000. The last two rows would overflow if
    // multiplied before dividing.
    const Row rows[] = {
        {37.9f, 50000, 0, 100000, true, 18500},   // 37 %
        {10, 50000, 10000, 100000, true, 10000},  // raised to the minimum
        {100, 50000, 0, 20000, true, 20000},      // lowered to the bank
        {-1, 50000, 0, 100000, false, 0},         // ignored
        {100, kMax, 0, kMax, true, kMax},
        {99, kMax, 0, kMax, true, kMax / 100 * 99 + kMax % 100 * 99 / 100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.position);
        // The ignored position reports false and must leave this 0 as it is.
        std::int64_t amount = 0;
        EXPECT_EQ(A::AmountAt(row.position, row.maxValue, row.minValue, row.coin, amount),
                  row.moved);
        EXPECT_EQ(amount, row.amount);
    }
}

TEST(BuyInArithmetic, CountdownThresholdsPerGame) {
    struct Row {
        std::int32_t game;
        std::int64_t credit, withdrawMin;
        bool starts;
    };
    // The countdown starts strictly below a share of the minimum: two thirds for TienLen, so 2,000
    // of 3,000, and a tenth for TexasHoldem, so 100 of 1,000. Credit equal to the threshold does
    // not start it, and game numbers -1 and 4 do not start it even at credit 0.
    const Row rows[] = {
        {A::TienLen, 1999, 3000, true},
        {A::TienLen, 2000, 3000, false},
        {A::TexasHoldem, 99, 1000, true},
        {A::TexasHoldem, 100, 1000, false},
        {-1, 0, 1000000, false},
        {4, 0, 1000000, false},
        // Two thirds of a minimum near the limit, without an overflow.
        {A::TienLen, kMax / 3 * 2 - 1, kMax, true},
        {A::TienLen, kMax / 3 * 2, kMax, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.game) + " " + std::to_string(row.credit));
        EXPECT_EQ(A::CountdownStarts(row.game, row.credit, row.withdrawMin), row.starts);
    }
}

TEST(BuyInArithmetic, BuyIsCappedAtTheBankAndTheDesktopAmountIsClampedLikeThePhones) {
    // Zero and negative requests buy nothing, and a negative bank yields 0 instead of a negative
    // purchase.
    EXPECT_EQ(A::BuyAmount(0, 1000), 0);
    EXPECT_EQ(A::BuyAmount(-5, 1000), 0);
    EXPECT_EQ(A::BuyAmount(5000, 1000), 1000);
    EXPECT_EQ(A::BuyAmount(500, 1000), 500);
    EXPECT_EQ(A::BuyAmount(500, -3), 0);

    const A::Limits room{100000, 4000, 10000, 50000};    // min 6,000, max 46,000
    EXPECT_EQ(A::DesktopAmount(25000.5f, room), 25000);  // half to even
    EXPECT_EQ(A::DesktopAmount(25001.5f, room), 25002);
    // Far above the range the amount falls to the maximum, and a small positive value rises to the
    // minimum. A negative value is not raised: it gives 0, which means no purchase.
    EXPECT_EQ(A::DesktopAmount(1.0e12f, room), 46000);
    EXPECT_EQ(A::DesktopAmount(10.0f, room), 6000);
    EXPECT_EQ(A::DesktopAmount(-10.0f, room), 0);
    // The bank caps the amount below the table's maximum. When bank and credit together miss the
    // room's minimum, the result is 0 and not the bank.
    EXPECT_EQ(A::DesktopAmount(30000.0f, {20000, 0, 10000, 50000}), 20000);  // the bank
    EXPECT_EQ(A::DesktopAmount(30000.0f, {5000, 0, 10000, 50000}), 0);       // below the minimum
}

}  // namespace
}  // namespace quorva::common
