/*
 * Turns integers and floats into decimal digits with a power of ten, so that later scaling and
 * rounding work on text instead of binary fractions. The factory functions end in normalise, which
 * gives each value a single form; isZero and leadingExponent depend on that. formatGeneral builds
 * on fromFloat and lays out the digits itself.
 */
#include "common/format/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorva::common {
namespace {

// Moves trailing zeros into the exponent: "1500" with exponent 0 becomes "15" with exponent 2. A
// text of zeros alone becomes empty, the form that isZero tests for.
void normalise(Decimal& d) {
    std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    d.digits.erase(0, lead);
    std::size_t last = d.digits.find_last_not_of('0');
    d.exponent += static_cast<int>(d.digits.size() - 1 - last);
    d.digits.erase(last + 1);
}

}  // namespace

Decimal Decimal::fromMagnitude(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative && magnitude != 0;
    d.digits = std::to_string(magnitude);
    normalise(d);
    return d;
}

Decimal Decimal::fromInteger(std::int64_t value) {
    // Negating in unsigned arithmetic keeps the most negative value exact.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return fromMagnitude(magnitude, value < 0);
}

Decimal Decimal::fromFloat(float value, int significant) {
    Decimal d;
    // NaN and the infinities come out as zero, as they have no digits to keep.
    if (!std::isfinite(value) || value == 0.0f) {
        return d;
    }
    // to_chars ignores the locale, which may use a decimal comma.
    char buffer[64] = {};
    // to_chars writes no terminator; the zero-filled buffer with its last byte held back is what
    // stops the loop and atoi.
    std::to_chars(buffer, buffer + sizeof buffer - 1, static_cast<double>(value),
                  std::chars_format::scientific, significant - 1);
    // buffer: [-]d.ddddde[+-]xx
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    while (*p != 'e' && *p != '\0') {
        if (*p != '.') {
            d.digits.push_back(*p);
        }
        ++p;
    }
    int exp10 = (*p == 'e') ? std::atoi(p + 1) : 0;
    // The exponent belongs to the last digit, not the first: 1234.5 is written as 1.234500e+03, so
    // seven digits give 3 - 7 + 1 = -3, and normalise then leaves "12345" with exponent -1.
    d.exponent = exp10 - static_cast<int>(d.digits.size()) + 1;
    normalise(d);
    if (d.isZero()) {
        d.negative = false;
    }
    return d;
}

int Decimal::leadingExponent() const {
    return isZero() ? 0 : exponent + static_cast<int>(digits.size()) - 1;
}

std::string formatGeneral(float value) {
    Decimal d = Decimal::fromFloat(value, 7);
    if (d.isZero()) {
        return "0";
    }
    std::string out = d.negative ? "-" : "";
    int lead = d.leadingExponent();
    if (lead >= 7 || lead <= -5) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        out += lead < 0 ? "E-" : "E+";
        std::string e = std::to_string(std::abs(lead));
        if (e.size() < 2) {
            e.insert(0, 1, '0');
        }
        return out + e;
    }
    if (d.exponent >= 0) {
        return out + d.digits + std::string(static_cast<std::size_t>(d.exponent), '0');
    }
    // Counts the digits before the point. "12345" with exponent -1 has four and gives 1234.5; "5"
    // with exponent -3 has -2, so two zeros follow the point: 0.005.
    int integerDigits = static_cast<int>(d.digits.size()) + d.exponent;
    if (integerDigits <= 0) {
        return out + "0." + std::string(static_cast<std::size_t>(-integerDigits), '0') + d.digits;
    }
    auto split = static_cast<std::size_t>(integerDigits);
    return out + d.digits.substr(0, split) + "." + d.digits.substr(split);
}

}  // namespace quorva::common
