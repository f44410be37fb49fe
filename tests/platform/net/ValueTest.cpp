/*
 * Checks how a Value reads as text and compares, and how a ParameterTable orders, replaces, erases
 * and compares its entries. All of it works on plain values in memory, and no test depends on
 * another.
 */
#include "platform/net/Value.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorva::net {
namespace {

TEST(Value, ReadsAsTextWhateverTheNumberWidth) {
    struct Row {
        Value value;
        std::optional<std::string> text;
    };
    // The smallest 64-bit number is written as a subtraction because its positive half does not
    // fit a signed literal. An empty value and raw bytes have no text form, which differs from an
    // empty string.
    const Row rows[] = {
        {Value(std::uint8_t{7}), "7"},
        {Value(std::int16_t{-300}), "-300"},
        {Value(std::int32_t{42}), "42"},
        {Value(std::int64_t{-9223372036854775807LL - 1}), "-9223372036854775808"},
        {Value("RoomListModule"), "RoomListModule"},
        {Value(true), "True"},
        {Value(0.5), "0.5"},
        {Value(), std::nullopt},
        {Value(Bytes{1, 2}), std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.value.toText(), row.text);
    }
}

TEST(Value, SameNumberInOtherWidthsIsADifferentValue) {
    EXPECT_NE(Value(std::uint8_t{1}), Value(std::int32_t{1}));
    // Equality includes the type, so code that cares only about the number has to compare through
    // asInt64.
    EXPECT_EQ(Value(std::uint8_t{1}).asInt64(), Value(std::int32_t{1}).asInt64());
}

TEST(ParameterTable, NestedTablesCompareByContent) {
    ParameterTable inner{{1, Value("a")}};
    ParameterTable a{{0, Value(inner)}};
    ParameterTable b{{0, Value(ParameterTable{{1, Value("a")}})}};
    EXPECT_EQ(a, b);
    // A nested table has no text of its own; its entries are reached through find and table().
    EXPECT_EQ(a.text(0), std::nullopt);
    EXPECT_EQ(a.find(0)->table()->text(1), "a");
}

TEST(ParameterTable, KeepsKeysInOrderThroughSetsAndErases) {
    auto keys = [](const ParameterTable& t) {
        std::vector<int> out;
        for (const auto& [key, value] : t) {
            out.push_back(key);
        }
        return out;
    };
    // The keys are out of order and 42 appears twice: the list is sorted, and the later "dup" is
    // dropped.
    ParameterTable t{{42, Value("b")}, {0, Value(std::int32_t{1})}, {42, Value("dup")}};
    EXPECT_EQ(keys(t), (std::vector<int>{0, 42}));
    EXPECT_EQ(t.text(42), "b") << "a key given twice keeps its first value";

    t.set(255, Value("last"));
    t.set(7, Value("mid"));
    // Unlike a repeated key in the initial list, set replaces the value already stored.
    t.set(0, Value("replaced"));
    EXPECT_EQ(keys(t), (std::vector<int>{0, 7, 42, 255}));
    EXPECT_EQ(t.text(0), "replaced");
    EXPECT_EQ(t.text(7), "mid");

    EXPECT_TRUE(t.erase(7));
    // Erasing reports whether the key was there, so a second attempt gives false.
    EXPECT_FALSE(t.erase(7));
    EXPECT_FALSE(t.erase(8));
    EXPECT_EQ(keys(t), (std::vector<int>{0, 42, 255}));
    EXPECT_FALSE(t.contains(7));
    EXPECT_EQ(t.find(1), nullptr);
    EXPECT_EQ(t.text(255), "last");

    EXPECT_EQ(t, (ParameterTable{{255, Value("last")}, {0, Value("replaced")}, {42, Value("b")}}))
        << "equal whatever order the entries were given in";
}

}  // namespace
}  // namespace quorva::net
