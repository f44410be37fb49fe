#include "platform/net/Value.h"

#include <gtest/gtest.h>

namespace quorva::net {
namespace {

TEST(Value, ReadsAsTextWhateverTheNumberWidth) {
    struct Row {
        Value value;
        std::optional<std::string> text;
    };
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
    EXPECT_EQ(Value(std::uint8_t{1}).asInt64(), Value(std::int32_t{1}).asInt64());
}

TEST(ParameterTable, NestedTablesCompareByContent) {
    ParameterTable inner{{1, Value("a")}};
    ParameterTable a{{0, Value(inner)}};
    ParameterTable b{{0, Value(ParameterTable{{1, Value("a")}})}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.text(0), std::nullopt);
    EXPECT_EQ(a.find(0)->table()->text(1), "a");
}

}  // namespace
}  // namespace quorva::net
