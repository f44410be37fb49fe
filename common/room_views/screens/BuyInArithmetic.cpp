/*
 * Works out what a player may buy in for, from the bank, the credit at the table and the room's
 * limits. Compute turns these into a range, a slider span in percent and a starting amount;
 * AmountAt converts later slider positions, and DesktopAmount reuses Compute's range for a
 * position that is itself an amount. Sums saturate and products go through 128 bits, so large
 * balances do not wrap.
 */
#include "common/room_views/screens/BuyInArithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorva::common {
namespace {

using I64 = std::int64_t;

// a - b without overflow: saturated at the 64-bit limits.
I64 minus(I64 a, I64 b) {
    I64 out = 0;
    if (__builtin_sub_overflow(a, b, &out)) {
        return b < 0 ? std::numeric_limits<I64>::max() : std::numeric_limits<I64>::min();
    }
    return out;
}

// a + b without overflow: saturated.
I64 plus(I64 a, I64 b) {
    I64 out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        return b > 0 ? std::numeric_limits<I64>::max() : std::numeric_limits<I64>::min();
    }
    return out;
}

}  // namespace

I64 BuyInArithmetic::Percent(I64 maxValue, I64 p) {
    // The product can pass 64 bits, but for p from 0 to 100 the quotient fits again.
    const __int128 product = static_cast<__int128>(maxValue) * p;
    return static_cast<I64>(product / 100);
}

float BuyInArithmetic::LowerEnd(I64 min, I64 max) {
    if (max == 0) {
        return 0.0f;
    }
    const __int128 scaled = static_cast<__int128>(min) * 100 / max;
    return static_cast<float>(scaled);
}

BuyInArithmetic::Refresh BuyInArithmetic::Compute(const Limits& l) {
    Refresh r;
    // A negative bank or credit counts as none.
    const I64 coin = std::max<I64>(l.coin, 0);
    const I64 credit = std::max<I64>(l.credit, 0);
    if (plus(coin, credit) < l.withdrawMin) {
        r.kind = Case::BelowMinimum;
        return r;
    }
    // A withdrawMax of 0 means no upper limit, so it must not count as reached.
    if (credit >= l.withdrawMax && l.withdrawMax > 0) {
        r.kind = Case::AlreadyAtMax;
        r.bankLeft = coin;
        return r;
    }
    I64 min = minus(l.withdrawMin, credit);
    if (min <= 0) {
        min = 0;
    }
    I64 max = coin;
    if (l.withdrawMax != 0) {
        max = std::min(coin, minus(l.withdrawMax, credit));
    }
    max = std::max<I64>(max, 0);
    // A room maximum below its minimum could leave min above max; lowering min keeps the slider's
    // low end at 100 or less and gives std::clamp a valid range.
    min = std::min(min, max);
    r.minValue = min;
    r.maxValue = max;
    r.sliderLow = LowerEnd(min, max);
    r.sliderHigh = max != 0 ? 100.0f : 0.0f;
    if (min != max) {
        // With min 30 and max 200 the slider runs from 15 to 100 and starts at 57.5; the fraction
        // is cut, and 57 percent gives 114.
        r.position = (r.sliderLow + r.sliderHigh) * 0.5f;
        r.amount = Percent(max, static_cast<I64>(r.position));
        // Whole percentages can fall short of the minimum: for min 999 and max 1000 the position
        // 99.5 gives 990, raised here to 999.
        r.amount = std::clamp(r.amount, min, max);
        r.bankLeft = coin - r.amount;
    } else {
        // A table of one buy-in: the bank keeps what the buy-in leaves of it.
        r.position = r.sliderHigh;
        r.amount = min;
        r.bankLeft = coin - r.amount;
    }
    return r;
}

// A negative or NaN position returns false and leaves amount untouched. The minimum is applied
// last, so the limits should satisfy minValue <= coin, as Compute's do.
bool BuyInArithmetic::AmountAt(float position, I64 maxValue, I64 minValue, I64 coin, I64& amount) {
    if (position < 0 || std::isnan(position)) {
        return false;
    }
    amount = Percent(maxValue, static_cast<I64>(std::min(position, 100.0f)));
    if (amount > coin) {
        amount = coin;
    }
    if (amount < minValue) {
        amount = minValue;
    }
    return true;
}

bool BuyInArithmetic::CountdownStarts(std::int32_t game, I64 credit, I64 withdrawMin) {
    if (game == TienLen) {
        // For a minimum of 100 the threshold is 66: a credit of 65 starts the countdown, 66 does
        // not.
        return credit < static_cast<I64>(static_cast<__int128>(withdrawMin) * 2 / 3);
    }
    if (game == TexasHoldem) {
        return credit < withdrawMin / 10;
    }
    return false;
}

I64 BuyInArithmetic::BuyAmount(I64 amount, I64 coin) {
    if (amount <= 0) {
        return 0;
    }
    return std::min(amount, std::max<I64>(coin, 0));
}

I64 BuyInArithmetic::DesktopAmount(float position, const Limits& limits) {
    if (std::isnan(position) || position <= 0) {
        return 0;
    }
    const Refresh r = Compute(limits);
    if (r.kind != Case::Open) {
        return 0;
    }
    const double rounded = std::nearbyint(static_cast<double>(position));
    // Converting a double beyond the 64-bit range is undefined, so values from 9.2e18, just under
    // that limit, become the maximum before clamping.
    const I64 whole =
        rounded >= 9.2e18 ? std::numeric_limits<I64>::max() : static_cast<I64>(rounded);
    return std::clamp(whole, r.minValue, r.maxValue);
}

}  // namespace quorva::common
