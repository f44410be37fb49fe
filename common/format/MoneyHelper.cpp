/*
 * Writes coin amounts in several styles along two routes. byMagnitude picks the unit by size and
 * formats a float quotient, so its digits are limited to float precision; byLength picks a pattern
 * by text length and lets NumberPattern scale the exact integer. Both fall back to plain digits
 * for small amounts, and both take the first match, so their tables must run from the largest unit
 * to the smallest.
 */
#include "common/format/MoneyHelper.h"

#include <array>
#include <functional>

#include "common/format/NumberPattern.h"

namespace quorva::common {
namespace {

// Subtracting in unsigned arithmetic avoids the signed overflow that negating the most negative
// amount would cause.
std::uint64_t magnitudeOf(std::int64_t amount) {
    return amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
}

struct Unit {
    std::uint64_t divisor;
    const char* suffix;
};

constexpr std::array<Unit, 3> kUnits{{{1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "k"}}};

// Short form chosen by magnitude: the quotient is computed in single precision,
// written by `write`, then the unit and the sign are added.
std::string byMagnitude(std::int64_t amount, const std::function<std::string(float)>& write) {
    std::uint64_t a = magnitudeOf(amount);
    std::string sign = amount < 0 ? "-" : "";
    for (const Unit& unit : kUnits) {
        if (a >= unit.divisor) {
            // The unit is fixed before rounding, so ConvertMoney writes 999,999 as 1000.00k, while
            // 1,234,567 becomes 1.23M.
            float quotient = static_cast<float>(a) / static_cast<float>(unit.divisor);
            return sign + write(quotient) + unit.suffix;
        }
    }
    return sign + std::to_string(a);
}

struct LengthStyle {
    std::size_t minLength;
    NumberPattern pattern;
};

// Short form chosen by the length of the plain text (the sign counts); the
// first style whose length is reached applies, else the plain digits.
std::string byLength(std::int64_t amount, const std::array<LengthStyle, 3>& styles) {
    std::string plain = std::to_string(amount);
    for (const LengthStyle& style : styles) {
        if (plain.size() >= style.minLength) {
            return style.pattern.format(amount);
        }
    }
    return plain;
}

std::string stripTrailingZeros(std::string text) {
    // Without a point the zeros belong to the integer and must stay: "100" is kept, "1.50" becomes
    // "1.5" and "2.00" becomes "2".
    if (text.find('.') == std::string::npos) {
        return text;
    }
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string MoneyHelper::ConvertMoneyWithComma(std::int64_t amount) {
    static const NumberPattern grouped("0,0");
    std::uint64_t a = magnitudeOf(amount);
    std::string sign = amount < 0 ? "-" : "";
    // The pattern demands two integer digits and would write 5 as 05, so single digits bypass it.
    if (a <= 9) {
        return sign + std::to_string(a);
    }
    return sign + grouped.format(Decimal::fromMagnitude(a, false));
}

std::string MoneyHelper::ConvertMoney(std::int64_t amount) {
    static const NumberPattern twoDecimals("0.00");
    return byMagnitude(amount, [](float q) { return twoDecimals.format(q); });
}

std::string MoneyHelper::ConvertMoney_2(std::int64_t amount) {
    static const NumberPattern oneDecimal("0.0");
    return byMagnitude(amount, [](float q) { return oneDecimal.format(q); });
}

std::string MoneyHelper::ConvertMoney_3(std::int64_t amount) {
    static const NumberPattern twoDecimals("0.00");
    return byMagnitude(amount, [](float q) { return stripTrailingZeros(twoDecimals.format(q)); });
}

std::string MoneyHelper::ConvertRoundMoney(std::int64_t amount) {
    // A quotient of ten million or more turns scientific: 10^16 gives 1E+07B.
    return byMagnitude(amount, [](float q) { return formatGeneral(q); });
}

std::string MoneyHelper::ConvertMoneyWithoutSpaceUnit(std::int64_t amount) {
    // Two digit placeholders pad to two digits: 1,234 gives 01k and 1,234,567 gives 1,235k.
    static const std::array<LengthStyle, 3> styles{{
        {11, NumberPattern("0,0,,,B")},
        {8, NumberPattern("0,0,,M")},
        {4, NumberPattern("0,0,k")},
    }};
    return byLength(amount, styles);
}

std::string MoneyHelper::ConvertMoneyWithoutSpaceUnit4(std::int64_t amount) {
    // Here one integer digit is enough, and the decimal disappears when it is zero: 1,250 gives
    // 1.3k and 2,000 gives 2k.
    static const std::array<LengthStyle, 3> styles{{
        {10, NumberPattern("0,,,.#B")},
        {7, NumberPattern("0,,.#M")},
        {4, NumberPattern("0,.#k")},
    }};
    return byLength(amount, styles);
}

std::string MoneyHelper::ConvertMoneyUnit(std::int64_t amount) {
    // As the sign counts towards the length, 1,234 stays plain but -1,234 has five characters and
    // becomes -01.23 k.
    static const std::array<LengthStyle, 3> styles{{
        {11, NumberPattern("0,0,,,.##, B")},
        {8, NumberPattern("0,0,,.## M")},
        {5, NumberPattern("0,0,.## k")},
    }};
    return byLength(amount, styles);
}

}  // namespace quorva::common
