/*
 * Parses a numeric pattern once into counts, flags and literal text, then applies it to any number
 * of values. format shifts the exponent for the scaling commas, rounds on the digit text, trims
 * optional decimals, pads and groups the integer part, and finally adds sign and literals. Since
 * no binary arithmetic is involved after the conversion to Decimal, rounding is exact.
 */
#include "common/format/NumberPattern.h"

#include <algorithm>

namespace quorva::common {
namespace {

// Rounds |value| half away from zero to `decimals` decimals and gives its digits
// as an integer-part text (no leading zeros, may be empty) and a decimal text of
// exactly `decimals` digits.
void roundDigits(const Decimal& value, int decimals, std::string& integerPart,
                 std::string& fraction) {
    // Digits of the value scaled by 10^decimals, as a whole number.
    std::string scaled = value.digits;
    // A negative shift is the number of digits to cut. 1234.567 to two decimals has exponent -3,
    // so the shift is -1: the 7 is cut and rounds "123456" up to "123457", which splits into
    // "1234" and "57".
    int shift = value.exponent + decimals;
    if (value.isZero()) {
        scaled.clear();
    } else if (shift >= 0) {
        scaled.append(static_cast<std::size_t>(shift), '0');
    } else {
        auto drop = static_cast<std::size_t>(-shift);
        bool roundUp = false;
        // When all digits are cut, the leading one still decides: 0.6 to no decimals gives 1. With
        // more places to cut than digits, the value is below a tenth of the last place and becomes
        // zero.
        if (drop <= scaled.size()) {
            roundUp = scaled[scaled.size() - drop] >= '5';
            scaled.erase(scaled.size() - drop);
        } else {
            scaled.clear();
        }
        if (roundUp) {
            std::size_t i = scaled.size();
            while (i > 0 && scaled[i - 1] == '9') {
                scaled[--i] = '0';
            }
            // The carry ran through all digits, or none were left, so a new leading 1 is needed:
            // "999" becomes "1000".
            if (i == 0) {
                scaled.insert(0, 1, '1');
            } else {
                ++scaled[i - 1];
            }
        }
    }
    auto dec = static_cast<std::size_t>(decimals);
    // Keeps the places after the point: 0.05 to two decimals has only "5" and needs "05".
    if (scaled.size() < dec) {
        scaled.insert(0, dec - scaled.size(), '0');
    }
    integerPart = scaled.substr(0, scaled.size() - dec);
    fraction = scaled.substr(scaled.size() - dec);
    std::size_t lead = integerPart.find_first_not_of('0');
    integerPart.erase(0, lead == std::string::npos ? integerPart.size() : lead);
}

std::string group(const std::string& digits) {
    std::string out;
    std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Counts from the right end; the test for i keeps a comma from leading a text such as
        // "123".
        if (i > 0 && (n - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

}  // namespace

NumberPattern::NumberPattern(std::string_view pattern) {
    std::size_t point = pattern.find('.');
    std::string_view integer = pattern.substr(0, point);
    std::string_view decimals =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);

    std::size_t first = integer.find_first_of("0#");
    std::size_t last = integer.find_last_of("0#");
    // For "0,0,,,B" this gives two required digits, grouping from the first comma, a scale of
    // three thousands from the others, and the suffix "B".
    for (std::size_t i = 0; i < integer.size(); ++i) {
        char c = integer[i];
        if (first == std::string_view::npos || i < first) {
            if (c != ',') {
                prefix_ += c;
            }
        } else if (c == '0') {
            ++minIntegerDigits_;
        } else if (c == ',') {
            // Between digit placeholders it groups; after the last one it scales.
            if (i < last) {
                grouping_ = true;
            } else {
                ++scaleThousands_;
            }
        } else if (c != '#') {
            suffix_ += c;
        }
    }

    for (char c : decimals) {
        if (c == '0') {
            ++minDecimals_;
            ++maxDecimals_;
        } else if (c == '#') {
            ++maxDecimals_;
        } else if (c != ',') {
            suffix_ += c;
        }
    }
}

std::string NumberPattern::format(const Decimal& value) const {
    Decimal scaled = value;
    if (!scaled.isZero()) {
        // Dividing by 1,000 is a change of exponent alone, so no digit is lost before rounding.
        scaled.exponent -= 3 * scaleThousands_;
    }
    std::string integerPart;
    std::string fraction;
    roundDigits(scaled, maxDecimals_, integerPart, fraction);
    while (static_cast<int>(fraction.size()) > minDecimals_ && fraction.back() == '0') {
        fraction.pop_back();
    }
    // Must be tested before the padding, which makes integerPart non-empty. It lets -0.001 under
    // "0.00" come out as 0.00 without a sign.
    bool shownZero = integerPart.empty() && fraction.find_first_not_of('0') == std::string::npos;
    if (static_cast<int>(integerPart.size()) < minIntegerDigits_) {
        integerPart.insert(0, static_cast<std::size_t>(minIntegerDigits_) - integerPart.size(),
                           '0');
    }
    std::string out = (value.negative && !shownZero) ? "-" : "";
    out += prefix_;
    out += grouping_ ? group(integerPart) : integerPart;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    out += suffix_;
    return out;
}

}  // namespace quorva::common
