/*
 * Pins the exact text of eight ways to write a money amount, from plain grouping to shortened
 * forms with k, M or B. One table holds an amount per row and the expected text per style; the
 * first test checks every style against it, and the second repeats the styles with decimals under
 * a locale that uses a decimal comma. The last two tests cover digit-count boundaries and the ends
 * of the 64-bit range. The styles differ in small ways in rounding, padding and the point where
 * the unit changes, so a change to one must not be carried over to another.
 */
#include "common/format/MoneyHelper.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

namespace quorva::common {
namespace {

struct MoneyRow {
    std::int64_t amount;
    const char* withComma;
    // Up to two decimals without trailing zeros. The unit is picked before rounding, so 999999
    // becomes "1000k" and not "1M".
    const char* money3;
    // Always two decimals once a unit is used: 1500 gives "1.50k", while 999 stays bare.
    const char* money;
    // Always one decimal with a unit: 1250000 is 1.25 million and rounds away from zero to "1.3M".
    const char* money2;
    // Keeps up to seven significant digits instead of a fixed number of decimals, so 1234567890
    // gives "1.234568B" and 999999999 rounds up to "1000M".
    const char* round;
    // Whole units, grouped and padded to two digits: 1500 gives "02k". The k form lasts through
    // seven digits, and a negative amount changes unit one digit sooner, so -999 gives "-01k"
    // while 999 stays bare.
    const char* withoutSpaceUnit;
    // Changes unit at the same amounts as the style before it, but with up to one decimal and
    // neither padding nor grouping: 999500 gives "999.5k".
    const char* withoutSpaceUnit4;
    // Puts a space before the unit and starts only at five digits for positive amounts: 9999 stays
    // bare and 10000 gives "10 k". Seven digits still count in thousands, as in "1,234.57 k".
    const char* unit;
};

// Every style's exact output for the amounts the screens show.
const MoneyRow kMoneyTable[] = {
    {5, "5", "5", "5", "5", "5", "5", "5", "5"},
    {10, "10", "10", "10", "10", "10", "10", "10", "10"},
    {999, "999", "999", "999", "999", "999", "999", "999", "999"},
    {1000, "1,000", "1k", "1.00k", "1.0k", "1k", "01k", "1k", "1000"},
    {1005, "1,005", "1.01k", "1.01k", "1.0k", "1.005k", "01k", "1k", "1005"},
    {1234, "1,234", "1.23k", "1.23k", "1.2k", "1.234k", "01k", "1.2k", "1234"},
    {1500, "1,500", "1.5k", "1.50k", "1.5k", "1.5k", "02k", "1.5k", "1500"},
    {9500, "9,500", "9.5k", "9.50k", "9.5k", "9.5k", "10k", "9.5k", "9500"},
    {10000, "10,000", "10k", "10.00k", "10.0k", "10k", "10k", "10k", "10 k"},
    {12345, "12,345", "12.35k", "12.35k", "12.3k", "12.345k", "12k", "12.3k", "12.35 k"},
    {999500, "999,500", "999.5k", "999.50k", "999.5k", "999.5k", "1,000k", "999.5k", "999.5 k"},
    {999999, "999,999", "1000k", "1000.00k", "1000.0k", "999.999k", "1,000k", "1000k", "1,000 k"},
    {1000000, "1,000,000", "1M", "1.00M", "1.0M", "1M", "1,000k", "1M", "1,000 k"},
    {1234567, "1,234,567", "1.23M", "1.23M", "1.2M", "1.234567M", "1,235k", "1.2M", "1,234.57 k"},
    {1250000, "1,250,000", "1.25M", "1.25M", "1.3M", "1.25M", "1,250k", "1.3M", "1,250 k"},
    {9999999, "9,999,999", "10M", "10.00M", "10.0M", "9.999999M", "10,000k", "10M", "10,000 k"},
    {12345678, "12,345,678", "12.35M", "12.35M", "12.3M", "12.34568M", "12M", "12.3M", "12.35 M"},
    {999999999, "999,999,999", "1000M", "1000.00M", "1000.0M", "1000M", "1,000M", "1000M",
     "1,000 M"},
    {1234567890, "1,234,567,890", "1.23B", "1.23B", "1.2B", "1.234568B", "1,235M", "1.2B",
     "1,234.57 M"},
    {12345678901, "12,345,678,901", "12.35B", "12.35B", "12.3B", "12.34568B", "12B", "12.3B",
     "12.35 B"},
    {-999, "-999", "-999", "-999", "-999", "-999", "-01k", "-1k", "-999"},
    {-1234, "-1,234", "-1.23k", "-1.23k", "-1.2k", "-1.234k", "-01k", "-1.2k", "-01.23 k"},
    {-1500000, "-1,500,000", "-1.5M", "-1.50M", "-1.5M", "-1.5M", "-02M", "-1.5M", "-01.5 M"},
};

TEST(MoneyHelper, EveryStyleWritesTheMoneyTableExactly) {
    for (const MoneyRow& row : kMoneyTable) {
        SCOPED_TRACE(row.amount);
        EXPECT_EQ(MoneyHelper::ConvertMoneyWithComma(row.amount), row.withComma);
        EXPECT_EQ(MoneyHelper::ConvertMoney_3(row.amount), row.money3);
        EXPECT_EQ(MoneyHelper::ConvertMoney(row.amount), row.money);
        EXPECT_EQ(MoneyHelper::ConvertMoney_2(row.amount), row.money2);
        EXPECT_EQ(MoneyHelper::ConvertRoundMoney(row.amount), row.round);
        EXPECT_EQ(MoneyHelper::ConvertMoneyWithoutSpaceUnit(row.amount), row.withoutSpaceUnit);
        EXPECT_EQ(MoneyHelper::ConvertMoneyWithoutSpaceUnit4(row.amount), row.withoutSpaceUnit4);
        EXPECT_EQ(MoneyHelper::ConvertMoneyUnit(row.amount), row.unit);
    }
}

// A decimal-comma locale, built into a temporary folder (none is installed
// on a bare machine); false when the machine cannot build it.
bool useDecimalCommaLocale() {
    // The folder has a fixed name and is left in place, so later runs find the locale already
    // built.
    const auto dir = std::filesystem::temp_directory_path() / "quorva-locale-test";
    std::filesystem::create_directories(dir);
    const std::string target = (dir / "de_DE.UTF-8").string();
    if (!std::filesystem::exists(target)) {
        const std::string command = "localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
        // The tool can report an error and still have written the locale, so a failure counts only
        // when the target is absent as well.
        if (std::system(command.c_str()) != 0 && !std::filesystem::exists(target)) {
            return false;
        }
    }
    // The C library looks for locales in this folder, so the variable has to be set before
    // setlocale runs.
    setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr &&
           std::string(std::localeconv()->decimal_point) == ",";
}

TEST(MoneyHelper, TheMoneyTableHoldsUnderADecimalCommaLocale) {
    if (!useDecimalCommaLocale()) {
        GTEST_SKIP() << "no decimal-comma locale can be built here";
    }
    // The two styles left out write no decimals, so a different decimal sign has nothing to change
    // in them.
    for (const MoneyRow& row : kMoneyTable) {
        SCOPED_TRACE(row.amount);
        EXPECT_EQ(MoneyHelper::ConvertMoney_3(row.amount), row.money3);
        EXPECT_EQ(MoneyHelper::ConvertMoney(row.amount), row.money);
        EXPECT_EQ(MoneyHelper::ConvertMoney_2(row.amount), row.money2);
        EXPECT_EQ(MoneyHelper::ConvertRoundMoney(row.amount), row.round);
        EXPECT_EQ(MoneyHelper::ConvertMoneyWithoutSpaceUnit4(row.amount), row.withoutSpaceUnit4);
        EXPECT_EQ(MoneyHelper::ConvertMoneyUnit(row.amount), row.unit);
    }
    // The locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    std::setlocale(LC_ALL, "C");
}

TEST(MoneyHelper, StyleBoundaries) {
    EXPECT_EQ(MoneyHelper::ConvertMoneyWithComma(9), "9");
    EXPECT_EQ(MoneyHelper::ConvertMoneyWithComma(0), "0");
    EXPECT_EQ(MoneyHelper::ConvertMoneyWithComma(-5), "-5");
    EXPECT_EQ(MoneyHelper::ConvertMoney_3(100000), "100k");
    EXPECT_EQ(MoneyHelper::ConvertMoney_3(2000000), "2M");
    EXPECT_EQ(MoneyHelper::ConvertMoneyUnit(9999), "9999");
    // Seven digits still take the k form.
    EXPECT_EQ(MoneyHelper::ConvertMoneyWithoutSpaceUnit(9999999), "10,000k");
}

TEST(MoneyHelper, ExtremeAmountsStayExact) {
    // The smallest value has no positive counterpart in 64 bits, so simply flipping its sign
    // before writing the digits would overflow.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(MoneyHelper::ConvertMoneyWithComma(kMin), "-9,223,372,036,854,775,808");
    EXPECT_EQ(MoneyHelper::ConvertMoneyWithComma(kMax), "9,223,372,036,854,775,807");
    EXPECT_EQ(MoneyHelper::ConvertMoneyWithoutSpaceUnit(kMin), "-9,223,372,037B");
    EXPECT_EQ(MoneyHelper::ConvertMoneyWithoutSpaceUnit4(kMin), "-9223372036.9B");
    EXPECT_EQ(MoneyHelper::ConvertMoneyUnit(kMin), "-9,223,372,036.85 B");
    // This style keeps only seven significant digits: 9223372036.85 billions become 9223372000,
    // while the two styles above keep every whole digit.
    EXPECT_EQ(MoneyHelper::ConvertMoney_3(kMin), "-9223372000B");
    // Quotients of eight or more digits are written in scientific notation.
    EXPECT_EQ(MoneyHelper::ConvertRoundMoney(kMin), "-9.223372E+09B");
    EXPECT_EQ(MoneyHelper::ConvertRoundMoney(kMax), "9.223372E+09B");
}

}  // namespace
}  // namespace quorva::common
