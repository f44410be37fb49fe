/*
 * Checks the mapping between JSON text and C++ structs described with QUORVA_JSON, and the writer
 * beneath it. Most cases decode text into a struct and write it back, so one comparison covers
 * both directions. Other tables hold input that must be refused, with part of the expected
 * message, whose path leads to the failing field. The last tests call the writer directly for text
 * escapes and number forms.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "platform/json/Json.h"
#include "platform/json/Loose.h"

namespace quorva::json {
namespace {

enum class Color : std::int32_t { Red = 1, Green = 2 };

struct Inner {
    Text label;
    std::int32_t size = 0;
};

// Has a field for each kind the mapper handles. The defaults "default" and 10 differ from null and
// 0, which lets the tests tell an absent member from one that was read.
struct Sample {
    Text name;
    Text note = std::string("default");
    std::int32_t count = 10;
    std::uint8_t code = 0;
    std::uint32_t version = 0;
    std::int64_t big = 0;
    float price = 0;
    double ratio = 0;
    bool flag = false;
    // Starts as 0, which is no enumerator of Color, and is still written as 0.
    Color color{};
    List<std::string> tags;
    std::optional<Inner> inner;
    List<Inner> items;
    std::optional<DateTime> at;
};

// The fields are listed in the order of the struct, and that is the order in which they are
// written. A new field belongs in both places and in the expected texts below.
QUORVA_JSON(Inner, label, size)
QUORVA_JSON(Sample, name, note, count, code, version, big, price, ratio, flag, color, tags, inner,
            items, at)

// Two fields that differ only in letter case.
struct Cased {
    Text Name;
    Text name;
};
QUORVA_JSON(Cased, Name, name)

struct WithLoose {
    Text id;
    Loose data;
};
QUORVA_JSON(WithLoose, id, data)

constexpr std::string_view kDefaults =
    R"({"name":null,"note":"default","count":10,"code":0,"version":0,"big":0,"price":0.0,)"
    R"("ratio":0.0,"flag":false,"color":0,"tags":null,"inner":null,"items":null,"at":null})";

TEST(Mapper, FreshObjectWritesEveryFieldInDeclarationOrder) {
    // Unset Text and List fields are written as null rather than left out, and floating zeros keep
    // their ".0".
    EXPECT_EQ(write(Sample{}), kDefaults);
}

TEST(Mapper, ReadsThenRewrites) {
    struct Row {
        const char* what;
        std::string_view in;
        std::string_view out;
    };
    // Absent and null differ: {} leaves note as "default", while {"note":null} clears it. Whole
    // values may cross between number kinds, so 1e3 reads into count as 1000 and 3 reads into
    // price as 3.0. Of two "code" members the later one stays, giving 2.
    const Row rows[] = {
        {"absent members keep defaults", "{}", kDefaults},
        {"null overrides a default", R"({"note":null})",
         R"({"name":null,"note":null,"count":10,"code":0,"version":0,"big":0,"price":0.0,)"
         R"("ratio":0.0,"flag":false,"color":0,"tags":null,"inner":null,"items":null,"at":null})"},
        {"values, out of order",
         R"({"flag":true,"name":"a\"b\\c\n","count":-5,"code":255,"version":4294967295,)"
         R"("big":-9223372036854775808,"price":9.99,"ratio":0.1,"color":2,"tags":["x","y"],)"
         R"("inner":{"size":3},"items":[{"label":"l","size":1},{}],)"
         R"("at":"2024-03-05T14:07:09.1234567Z"})",
         R"({"name":"a\"b\\c\n","note":"default","count":-5,"code":255,"version":4294967295,)"
         R"("big":-9223372036854775808,"price":9.99,"ratio":0.1,"flag":true,"color":2,)"
         R"("tags":["x","y"],"inner":{"label":null,"size":3},)"
         R"("items":[{"label":"l","size":1},{"label":null,"size":0}],)"
         R"("at":"2024-03-05T14:07:09.1234567Z"})"},
        {"wrong case", R"({"NAME":"n","Count":3})",
         R"({"name":"n","note":"default","count":3,"code":0,"version":0,"big":0,"price":0.0,)"
         R"("ratio":0.0,"flag":false,"color":0,"tags":null,"inner":null,"items":null,"at":null})"},
        {"unknown members of every shape are ignored",
         R"({"zzz":1,"obj":{"a":[1,{"b":null}]},"arr":[[],[{}]],"s":"t","count":7})",
         R"({"name":null,"note":"default","count":7,"code":0,"version":0,"big":0,"price":0.0,)"
         R"("ratio":0.0,"flag":false,"color":0,"tags":null,"inner":null,"items":null,"at":null})"},
        {"enumeration non-member carried", R"({"color":42})",
         R"({"name":null,"note":"default","count":10,"code":0,"version":0,"big":0,"price":0.0,)"
         R"("ratio":0.0,"flag":false,"color":42,"tags":null,"inner":null,"items":null,"at":null})"},
        {"whole floats read into integers", R"({"count":1e3,"big":-2.0})",
         R"({"name":null,"note":"default","count":1000,"code":0,"version":0,"big":-2,)"
         R"("price":0.0,"ratio":0.0,"flag":false,"color":0,"tags":null,"inner":null,)"
         R"("items":null,"at":null})"},
        {"integers read into floats; the last duplicate wins",
         R"({"price":3,"ratio":-1,"code":1,"code":2})",
         R"({"name":null,"note":"default","count":10,"code":2,"version":0,"big":0,"price":3.0,)"
         R"("ratio":-1.0,"flag":false,"color":0,"tags":null,"inner":null,"items":null,"at":null})"},
    };
    for (const auto& row : rows) {
        std::string error;
        const auto value = decode<Sample>(row.in, &error);
        // Stops before the dereference below and shows the decoder's message if a row is refused.
        ASSERT_TRUE(value) << row.what << ": " << error;
        EXPECT_EQ(write(*value), row.out) << row.what;
    }
}

TEST(Mapper, RefusesWhatDoesNotFit) {
    struct Row {
        std::string_view in;
        std::string_view error;  // a part of the message
    };
    // Range rows sit one past a limit where they can: 256 for u8, 4294967296 for u32, 2147483648
    // for i32. List positions in the path count from 0, so the second item's size is
    // Sample.items[1].size. The invalid UTF-8 row has the lead byte C3 followed by 28, which is no
    // continuation byte; the last row is cut off after the colon.
    const Row rows[] = {
        {R"({"code":256})", "Sample.code: 256 is out of range for u8"},
        {R"({"code":-1})", "Sample.code: -1 is out of range for u8"},
        {R"({"version":-1})", "Sample.version: -1 is out of range for u32"},
        {R"({"version":4294967296})", "out of range for u32"},
        {R"({"count":2147483648})", "Sample.count: 2147483648 is out of range for i32"},
        {R"({"count":-2147483649})", "out of range for i32"},
        {R"({"big":9223372036854775808})", "Sample.big: 9223372036854775808 is out of range"},
        {R"({"big":1e19})", "out of range for i64"},
        {R"({"count":1.5})", "Sample.count: 1.5 is out of range for i32"},
        {R"({"price":1e39})", "Sample.price: 1e+39 is out of range for f32"},
        {R"({"color":2147483648})", "Sample.color: 2147483648 is out of range for i32"},
        {R"({"count":null})", "Sample.count: expected i32, got null"},
        {R"({"count":"3"})", "Sample.count: expected i32, got text"},
        {R"({"name":5})", "Sample.name: expected text, got number"},
        {R"({"flag":1})", "Sample.flag: expected bool, got number"},
        {R"({"tags":"x"})", "Sample.tags: expected list, got text"},
        {R"({"tags":[1]})", "Sample.tags[0]: expected text, got number"},
        {R"({"items":[{},{"size":true}]})", "Sample.items[1].size: expected i32, got bool"},
        {R"({"inner":[]})", "Sample.inner: expected object, got list"},
        {R"({"at":"yesterday"})", "Sample.at: 'yesterday' is not an ISO 8601 date-time"},
        {R"([])", "expected object, got list"},
        {R"(null)", "expected object, got null"},
        {R"({"name":"a",})", "invalid JSON"},
        {R"({"name":"a"} x)", "invalid JSON"},
        {"", "invalid JSON"},
        {"{\"name\":\"\xC3\x28\"}", "invalid JSON"},
        {std::string_view(R"({"name":"a"})").substr(0, 8), "invalid JSON"},
    };
    for (const auto& row : rows) {
        std::string error;
        EXPECT_FALSE(decode<Sample>(row.in, &error)) << row.in;
        // Looks for a part of the message, so a row may leave out wording it does not care about.
        EXPECT_NE(error.find(row.error), std::string::npos) << row.in << " gave: " << error;
    }
}

TEST(Mapper, RefusesDeepNestingEvenInIgnoredMembers) {
    // The brackets sit in a member that Sample lacks, so the limit must hold while skipping values
    // too. With the outer object this makes 301 levels, which is refused; the 101 levels further
    // down pass.
    const std::string deep = R"({"zzz":)" + std::string(300, '[') + std::string(300, ']') + "}";
    std::string error;
    EXPECT_FALSE(decode<Sample>(deep, &error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
    const std::string shallow = R"({"zzz":)" + std::string(100, '[') + std::string(100, ']') + "}";
    EXPECT_TRUE(decode<Sample>(shallow));
}

TEST(Mapper, NameMatching) {
    struct Row {
        std::string_view in;
        NameMatch match;
        std::string_view out;
    };
    // With both names present, each value goes to the field spelled exactly like it, whichever
    // match is chosen. "NAME" fits neither exactly: Exact ignores it, while the looser match gives
    // it to Name, the first field listed, and leaves name null.
    const Row rows[] = {
        {R"({"name":"b","Name":"a"})", NameMatch::Exact, R"({"Name":"a","name":"b"})"},
        {R"({"name":"b","Name":"a"})", NameMatch::ExactThenCaseInsensitive,
         R"({"Name":"a","name":"b"})"},
        {R"({"NAME":"a"})", NameMatch::Exact, R"({"Name":null,"name":null})"},
        {R"({"NAME":"a"})", NameMatch::ExactThenCaseInsensitive, R"({"Name":"a","name":null})"},
    };
    for (const auto& row : rows) {
        const auto value = decode<Cased>(row.in, nullptr, ReadOptions{row.match});
        ASSERT_TRUE(value) << row.in;
        EXPECT_EQ(write(*value), row.out) << row.in;
    }
}

TEST(Mapper, ReadIntoExistingObjectKeepsWhatTheTextLacks) {
    Sample s;
    s.name = "kept";
    s.count = 99;
    // read fills an object that already exists. It does not reset it first, so name keeps "kept"
    // while count goes from 99 to 1.
    ASSERT_TRUE(read(R"({"count":1})", s));
    EXPECT_EQ(s.name, "kept");
    EXPECT_EQ(s.count, 1);
}

TEST(Mapper, TopLevelShapes) {
    EXPECT_EQ(decode<std::int64_t>("12345"), 12345);
    EXPECT_EQ(decode<std::string>(R"("key")"), "key");
    // A bare word is not JSON; text needs its quotes at the top level too.
    EXPECT_FALSE(decode<std::string>("key"));
    // Two optionals are nested here. The outer one says that decoding worked, the inner one holds
    // the value, and null leaves just the inner one empty.
    const auto none = decode<std::optional<std::vector<Inner>>>("null");
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    const auto list = decode<std::vector<Inner>>(R"([{"label":"a"},{"size":2}])");
    ASSERT_TRUE(list);
    EXPECT_EQ(write(*list), R"([{"label":"a","size":0},{"label":null,"size":2}])");
    const auto lists = decode<std::vector<std::vector<std::string>>>(R"([["a"],[],["b","c"]])");
    ASSERT_TRUE(lists);
    EXPECT_EQ(write(*lists), R"([["a"],[],["b","c"]])");
    const auto date = decode<DateTime>(R"("2024-03-05T14:07:09+07:00")");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->offset(), std::chrono::hours{7});
}

TEST(Mapper, LooseDataKeepsShapeAndOrder) {
    const std::string_view text =
        R"({"id":"x","data":{"z":[1,-2,3.5,"s",null,true],"a":{"k":[[],{}]},"n":18446744073709551615}})";
    const auto value = decode<WithLoose>(text);
    ASSERT_TRUE(value);
    // Equality with the input shows that members stay in the order z, a, n instead of being
    // sorted, and that 18446744073709551615, the largest unsigned 64-bit value, does not pass
    // through a double.
    EXPECT_EQ(write(*value), text);
    EXPECT_EQ(value->data["a"]["k"].size(), 2u);
    const auto loose = decode<Loose>("[1,{\"b\":2}]");
    ASSERT_TRUE(loose);
    EXPECT_EQ((*loose)[1]["b"], 2);
}

TEST(Writer, EscapesControlsAndReplacesIllFormedUtf8) {
    struct Row {
        std::string in;
        std::string out;
    };
    // Well-formed multi-byte text is copied as it is. Bad bytes become U+FFFD (EF BF BD): one for
    // the lone C3, three for the surrogate ED A0 80, two for C0 AF. The last row gives a length
    // because a plain literal would end at the zero byte.
    const Row rows[] = {
        {"plain", R"("plain")"},
        {std::string("t\tq\"b\\\x01\x1f/", 9), R"("t\tq\"b\\\u0001\u001f/")"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
        {"a\xFFz", "\"a\xEF\xBF\xBDz\""},
        {"\xC3", "\"\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // over-long
        {std::string("\0", 1), R"("\u0000")"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(write(row.in), row.out);
    }
}

TEST(Writer, NumbersAreShortestAndStayFloating) {
    // Under a locale with a decimal comma the output must not change.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that the pointer refers to.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // The shortest form is found for the float itself. Widened to double first, 9.99f would print
    // as about 9.98999977.
    EXPECT_EQ(write(9.99f), "9.99");
    EXPECT_EQ(write(10.0f), "10.0");
    EXPECT_EQ(write(0.1), "0.1");
    // The exponent already marks the value as floating, so no ".0" is added as it is for 10.0.
    EXPECT_EQ(write(1e21), "1e+21");
    EXPECT_EQ(write(-0.5f), "-0.5");
    // JSON has no form for infinity, so null stands in for it.
    EXPECT_EQ(write(std::numeric_limits<double>::infinity()), "null");
    // std::uint8_t is a character type on common platforms; it must come out as the number 200,
    // not as a character.
    EXPECT_EQ(write(std::uint8_t{200}), "200");
    EXPECT_EQ(write(std::int64_t{-1}), "-1");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace quorva::json
