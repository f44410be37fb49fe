#pragma once

#include <cstdint>
#include <string>

namespace quorva::common {

// Coin amounts as the player reads them, always in the invariant culture.
// Every style is exact for the whole 64-bit range, the most negative value
// included.
class MoneyHelper {
  public:
    // All digits grouped by threes: 1,234,567.
    static std::string ConvertMoneyWithComma(std::int64_t amount);
    // Short forms by magnitude over a 32-bit quotient: 1.23k, 1.2k, 1.23k, 1.234k.
    static std::string ConvertMoney(std::int64_t amount);
    static std::string ConvertMoney_2(std::int64_t amount);
    static std::string ConvertMoney_3(std::int64_t amount);
    static std::string ConvertRoundMoney(std::int64_t amount);
    // Short forms by digit count over the exact amount: 01k, 1.2k, 1,234.57 k.
    static std::string ConvertMoneyWithoutSpaceUnit(std::int64_t amount);
    static std::string ConvertMoneyWithoutSpaceUnit4(std::int64_t amount);
    static std::string ConvertMoneyUnit(std::int64_t amount);
};

}  // namespace quorva::common
