#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/format/Decimal.h"

namespace quorva::common {

// A custom numeric pattern in the invariant culture (group separator ",",
// decimal point "."):
// - "0" before the point is an integer digit that is always shown;
// - "," between two digit placeholders groups the integer digits by threes;
// - every "," directly before the explicit or implied point divides by 1,000;
// - "0" after the point is a decimal always shown, "#" one shown only when not
//   zero; the point is left out when no decimal remains; "," after it is ignored;
// - any other character is copied, before or after the digits.
// Rounding is half away from zero. A result whose shown digits are all zero
// carries no minus sign.
class NumberPattern {
  public:
    explicit NumberPattern(std::string_view pattern);

    std::string format(const Decimal& value) const;
    std::string format(std::int64_t value) const { return format(Decimal::fromInteger(value)); }
    // The float is first taken to 7 significant digits, then formatted.
    std::string format(float value) const { return format(Decimal::fromFloat(value, 7)); }

  private:
    std::string prefix_;
    std::string suffix_;
    int minIntegerDigits_ = 0;
    int minDecimals_ = 0;
    int maxDecimals_ = 0;
    int scaleThousands_ = 0;
    bool grouping_ = false;
};

}  // namespace quorva::common
