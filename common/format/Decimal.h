#pragma once

#include <cstdint>
#include <string>

namespace quorva::common {

// An exact decimal number: (-1)^negative x digits x 10^exponent. `digits` holds
// the significant digits, most significant first, without leading or trailing
// zeros; zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    static Decimal fromInteger(std::int64_t value);
    static Decimal fromMagnitude(std::uint64_t magnitude, bool negative);
    // The value of `value` taken to `significant` significant digits.
    static Decimal fromFloat(float value, int significant = 7);

    bool isZero() const { return digits.empty(); }
    // Power of ten of the leading digit (0 for zero).
    int leadingExponent() const;
};

// The general form of a 32-bit float: 7 significant digits without trailing
// zeros, in scientific notation ("1.5E+07") when the exponent is 7 or more or
// -5 or below.
std::string formatGeneral(float value);

}  // namespace quorva::common
