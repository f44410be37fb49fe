/*
 * Checks the JSON tokenizer by turning all it returns into one line of text and comparing that
 * with tables of expected lines. tokens() drives a Tokenizer to its end or first fault, and
 * check() feeds it rows, so one row fixes the tokens given before a fault as well as the fault's
 * words. The tests for rounding, depth, truncation and positions call next() themselves, because
 * they need the raw number, the kind of fault or the state after the end.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/json/Tokenizer.h"

namespace quorva::json {
namespace {

using Token = Tokenizer::Token;

// The token stream as text: { } [ ] n t f, u/i/d numbers, s"..." strings,
// k"..." names, $ at the end; a fault ends it with "error: <what>".
std::string tokens(std::string_view text) {
    Tokenizer t(text);
    std::string out;
    for (;;) {
        const Token token = t.next();
        // The space goes before every token but the first, the closing $ or error included: "{}"
        // gives "{ } $", while empty input gives a bare "error: ...".
        if (!out.empty()) {
            out += ' ';
        }
        switch (token) {
            case Token::Null:
                out += 'n';
                break;
            case Token::True:
                out += 't';
                break;
            case Token::False:
                out += 'f';
                break;
            case Token::Number: {
                // number() describes the token next() has just returned, and kind tells which of
                // i, u and d holds the value.
                const Number& n = t.number();
                // The result codes of to_chars go unchecked because 64 bytes always suffice: a
                // 64-bit integer takes at most 20 characters and the shortest form of a double at
                // most 24.
                char buf[64];
                char* end = buf;
                switch (n.kind) {
                    case Number::Kind::Signed:
                        end = std::to_chars(buf, buf + sizeof buf, n.i).ptr;
                        out += 'i';
                        break;
                    case Number::Kind::Unsigned:
                        end = std::to_chars(buf, buf + sizeof buf, n.u).ptr;
                        out += 'u';
                        break;
                    case Number::Kind::Float:
                        // Without a precision, to_chars picks the shortest text that reads back as
                        // the same double, fixed or scientific. Hence 1E5 is expected as 1e+05,
                        // one character shorter than 100000, but 1e+2 as 100.
                        end = std::to_chars(buf, buf + sizeof buf, n.d).ptr;
                        out += 'd';
                        break;
                }
                // to_chars writes no terminating NUL, so the digits are appended by range.
                out.append(buf, end);
                break;
            }
            case Token::String:
                // The decoded bytes are put out raw, not escaped again, so a quote or newline
                // inside a string stands bare in the expected text.
                out += "s\"" + std::string(t.text()) + '"';
                break;
            case Token::Key:
                out += "k\"" + std::string(t.text()) + '"';
                break;
            case Token::StartObject:
                out += '{';
                break;
            case Token::EndObject:
                out += '}';
                break;
            case Token::StartArray:
                out += '[';
                break;
            case Token::EndArray:
                out += ']';
                break;
            case Token::End:
                // End and Error are the only ways out of the loop; a tokenizer that never gave
                // either would hang the test.
                return out + '$';
            case Token::Error:
                return out + "error: " + std::string(t.what());
        }
    }
}

// Both sides are std::string rather than const char* so that a row can hold a NUL byte, as the
// four-byte "[1]\0" input does.
struct Row {
    std::string in;
    std::string out;
};

// A failure is reported at the EXPECT_EQ in here, not at the row, so the input is printed to find
// the row by.
void check(std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        EXPECT_EQ(tokens(row.in), row.out) << "input: " << row.in;
    }
}

// Commas and colons give no token of their own; a misplaced one shows as the fault that follows. A
// member name is given only once its colon is seen, so {"a"} faults straight after the brace,
// whereas in "1 2" the first number is given before the second is refused.
TEST(Tokenizer, Structure) {
    // A byte order mark is taken only whole and as the very first bytes: after a space, or cut to
    // two bytes, it is a fault. Space, tab, CR and LF are the only blanks, so form feed, vertical
    // tab and the no-break space are refused too.
    check({
        {R"({"a":[1,-2,3.5,"x",null,true,false],"b":{}})",
         R"({ k"a" [ u1 i-2 d3.5 s"x" n t f ] k"b" { } } $)"},
        {" \t\r\n[ { } , [ ] ]\n", "[ { } [ ] ] $"},
        {"\xEF\xBB\xBF{}", "{ } $"},
        {"\"top\"", "s\"top\" $"},
        {"", "error: unexpected end of text"},
        {"  ", "error: unexpected end of text"},
        {"[1,]", "[ u1 error: expected a value"},
        {"[,1]", "[ error: expected a value"},
        {"{,}", "{ error: expected a member name"},
        {"{1:2}", "{ error: expected a member name"},
        {R"({"a"})", "{ error: expected ':'"},
        {R"({"a":1,})", R"({ k"a" u1 error: expected a member name)"},
        {R"({"a":1 "b":2})", R"({ k"a" u1 error: expected ',' or '}')"},
        {"[1 2]", "[ u1 error: expected ',' or ']'"},
        {"[}", "[ error: expected a value"},
        {R"({"a":1])", R"({ k"a" u1 error: expected ',' or '}')"},
        {"1 2", "u1 error: text after the value"},
        {"[]]", "[ ] error: text after the value"},
        {std::string("[1]\0", 4), "[ u1 ] error: text after the value"},
        {"tru", "error: expected a value"},
        {"True", "error: expected a value"},
        {"nulls", "n error: text after the value"},
        {"\xEF\xBB{}", "error: expected a value"},
        {" \xEF\xBB\xBF{}", "error: expected a value"},
        {"\f[]", "error: expected a value"},
        {"[\v]", "[ error: expected a value"},
        {"\xC2\xA0[]", "error: expected a value"},
    });
}

TEST(Tokenizer, Strings) {
    check({
        {R"("\"\\\/\b\f\n\r\t")", "s\"\"\\/\b\f\n\r\t\" $"},
        {R"("a\u0041\u00e9\u20AC\ud83d\ude00z")", "s\"aA\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z\" $"},
        {R"("\u0000")", std::string("s\"\0\" $", 6)},
        {"\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x7F\"",
         "s\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x7F\" $"},
        {R"({"k\n":"v"})", "{ k\"k\n\" s\"v\" } $"},
        {R"("abc)", "error: unexpected end of text"},
        {R"("ab\)", "error: unexpected end of text"},
        {R"("\x")", "error: invalid escape"},
        {R"("\U0041")", "error: invalid escape"},
        {R"("\u12")", "error: invalid \\u escape"},
        {R"("\u12G4")", "error: invalid \\u escape"},
        {R"("\ud800")", "error: high surrogate without a low one"},
        {R"("\ud800x")", "error: high surrogate without a low one"},
        {R"("\ud800\u0041")", "error: high surrogate without a low one"},
        {R"("\ud800\udbff")", "error: high surrogate without a low one"},
        {R"("\udc00")", "error: low surrogate without a high one"},
        {R"("\ude00\ud83d")", "error: low surrogate without a high one"},
        {"\"a\x01\"", "error: control character in a string"},
        {"\"a\tb\"", "error: control character in a string"},
        {"\"a\\n\x1f\"", "error: control character in a string"},
    });
}

TEST(Tokenizer, SpecialBytesAtEveryOffsetOfALongString) {
    // Plain runs are scanned a word at a time; each kind of byte must stop
    // the scan wherever it falls.
    struct Kind {
        std::string put;       // what goes into the text
        std::string expected;  // the string read, or the fault
    };
    const Kind kinds[] = {
        {"\\n", "\n"},
        {"\\u00e9", "\xC3\xA9"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\x7F", "\x7F"},
        {"\x1F", "error: control character in a string"},
        {"\xC3(", "error: ill-formed UTF-8 in a string"},
    };
    for (const Kind& kind : kinds) {
        // The filler is 20 bytes in total wherever the byte falls. Offsets 0 to 20 put it at each
        // position of an eight-byte word at least twice, and the different letters before and
        // after show a run that was lost or copied from the wrong place.
        for (std::size_t at = 0; at <= 20; ++at) {
            const std::string before(at, 'a');
            const std::string after(20 - at, 'b');
            const std::string got = tokens('"' + before + kind.put + after + '"');
            // An expected text that begins with "error" marks a refused row, and the whole output
            // is then compared with it, as no string token comes before the fault. An accepted row
            // must therefore not expect a value beginning with that word.
            if (kind.expected.starts_with("error")) {
                EXPECT_EQ(got, kind.expected) << at;
            } else {
                EXPECT_EQ(got, "s\"" + before + kind.expected + after + "\" $") << at;
            }
        }
    }
    // With no quote or special byte to stop at, the scan has to stop at the end of the text.
    EXPECT_EQ(tokens('"' + std::string(20, 'a')), "error: unexpected end of text");
}

// Rows that would decode to a number are still refused: C0 AF spells '/' in two bytes, ED A0 80
// comes to U+D800 and F4 90 80 80 to U+110000. In the truncated row the closing quote follows at
// once and must not be taken as the missing continuation byte.
TEST(Tokenizer, RefusesIllFormedUtf8) {
    const char* bad[] = {
        "\xC0\xAF",          // over-long '/'
        "\xC1\xBF",          // over-long
        "\xE0\x80\xAF",      // over-long, three bytes
        "\xF0\x80\x80\xAF",  // over-long, four bytes
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xF5\x80\x80\x80",  // no such lead byte
        "\xFF",
        "\x80",         // a continuation byte alone
        "\xE2\x82",     // truncated
        "\xC3\x28",     // bad continuation
        "\\n\xC3\x28",  // after an escape
    };
    for (const char* s : bad) {
        EXPECT_EQ(tokens("\"" + std::string(s) + "\""), "error: ill-formed UTF-8 in a string") << s;
        // Outside a string the same bytes cannot begin a value, so the fault is the ordinary one
        // and says nothing of UTF-8.
        EXPECT_EQ(tokens("[\"x\"," + std::string(s) + "]"), "[ s\"x\" error: expected a value")
            << s;
    }
}

TEST(Tokenizer, Numbers) {
    // Range is judged on digits and exponent together. A 1 with 400 zeros is out of range alone,
    // but with e-500 it is 1e-100. Too small gives a zero of the same sign; too large is a fault.
    // Exponents too long for any integer type follow the same rule, and a zero mantissa stays 0.
    const std::string zeros(400, '0');
    check({
        {"0", "u0 $"},
        {"-0", "i0 $"},
        {"-0.0", "d-0 $"},
        {"0.5", "d0.5 $"},
        {"1E5", "d1e+05 $"},
        {"1e+2", "d100 $"},
        {"-1.5e-3", "d-0.0015 $"},
        {"9223372036854775807", "u9223372036854775807 $"},
        {"9223372036854775808", "u9223372036854775808 $"},
        {"-9223372036854775807", "i-9223372036854775807 $"},
        {"-9223372036854775808", "i-9223372036854775808 $"},
        {"-9223372036854775809", "d-9223372036854775808 $"},
        {"18446744073709551615", "u18446744073709551615 $"},
        {"18446744073709551616", "d18446744073709551616 $"},
        {"1e-400", "d0 $"},
        {"2.5e-400", "d0 $"},
        {"-25.5e-401", "d-0 $"},
        {"-1e-400", "d-0 $"},
        {"1e-99999999999999999999", "d0 $"},
        {"0e99999999999", "d0 $"},
        {"0." + zeros + "1", "d0 $"},
        {"1" + zeros + "e-500", "d1e-100 $"},
        {"1" + zeros + "e-800", "d0 $"},
        {"1.7976931348623157e308", "d1.7976931348623157e+308 $"},
        {"1e400", "error: number out of range"},
        {"-1e400", "error: number out of range"},
        {"1e99999999999999999999", "error: number out of range"},
        {"1" + zeros, "error: number out of range"},
        {"0.0000001e400", "error: number out of range"},
        {"2.5e400", "error: number out of range"},
        {"01", "error: leading zero in a number"},
        {"-01", "error: leading zero in a number"},
        {"00", "error: leading zero in a number"},
        {"[0,01]", "[ u0 error: leading zero in a number"},
        {"-", "error: unexpected end of text"},
        {"-a", "error: expected a digit"},
        {"+1", "error: expected a value"},
        {".5", "error: expected a value"},
        {"1.", "error: unexpected end of text"},
        {"1.e5", "error: expected a digit"},
        {"1e", "error: unexpected end of text"},
        {"1e+", "error: unexpected end of text"},
        {"[1e]", "[ error: expected a digit"},
        {"0x10", "u0 error: text after the value"},
    });
}

// Texts at or near the midpoint of two doubles show up careless rounding. 9007199254740993.0 is
// 2^53 + 1, an exact tie that goes to the even 9007199254740992; 2.4703282292062328e-324 lies just
// above half the smallest double and must round up, not to zero.
TEST(Tokenizer, DoublesAreCorrectlyRounded) {
    const char* texts[] = {
        "0.1",
        "3.141592653589793",
        "2.2250738585072011e-308",
        "2.2250738585072012e-308",
        "4.9406564584124654e-324",
        "2.4703282292062328e-324",
        "1.7976931348623158e308",
        "9007199254740993.0",
        "1.00000000000000011102230246251565404236316680908203125",
        "123456789012345678901234567890",
        "0.000000000000000000000000000000000000000000000000000000000000123456789",
    };
    for (const char* text : texts) {
        Tokenizer t(text);
        ASSERT_EQ(t.next(), Token::Number) << text;
        const Number n = t.number();
        ASSERT_EQ(n.kind, Number::Kind::Float) << text;
        const double expected = std::strtod(text, nullptr);
        // Compares the bits, so a result one unit off in the last place fails, as would a zero of
        // the wrong sign.
        EXPECT_EQ(std::memcmp(&n.d, &expected, sizeof expected), 0) << text;
    }
}

TEST(Tokenizer, DepthLimit) {
    // Builds a number inside depth containers: nested(2, true) is {"a":{"a":1}}.
    const auto nested = [](std::size_t depth, bool objects) {
        std::string s;
        for (std::size_t i = 0; i < depth; ++i) {
            s += objects ? R"({"a":)" : "[";
        }
        s += "1";
        for (std::size_t i = 0; i < depth; ++i) {
            s += objects ? '}' : ']';
        }
        return s;
    };
    for (const bool objects : {false, true}) {
        const std::string fits = nested(256, objects);
        const std::string tooDeep = nested(257, objects);
        Tokenizer ok(fits);
        Token last;
        std::size_t count = 0;
        while ((last = ok.next()) != Token::End && last != Token::Error) {
            ++count;
        }
        EXPECT_EQ(last, Token::End) << ok.error();
        // Each level gives a start and an end, an object a name as well, and the number adds one:
        // 513 tokens for arrays, 769 for objects. End itself is not counted.
        EXPECT_EQ(count, (objects ? 3u : 2u) * 256 + 1);

        Tokenizer deep(tooDeep);
        while ((last = deep.next()) != Token::End && last != Token::Error) {
        }
        EXPECT_EQ(last, Token::Error);
        EXPECT_EQ(deep.fault(), Tokenizer::Fault::TooDeep);
        // The fuzz harness looks for these same words to excuse a refusal the library does not
        // share, so the two must change together.
        EXPECT_EQ(deep.what(), "nested deeper than 256 levels");
    }
}

// The sample is an object because no shorter beginning of one is complete; a bare number such as
// 12 could be cut to a valid 1.
TEST(Tokenizer, EveryTruncationIsRefused) {
    const std::string_view sample =
        R"({"a":[1,-2.5e3,"x\u00e9\n",true,false,null],"b":{"c":"\ud83d\ude00","":[]}})";
    // If the whole sample were refused, the faults below would prove nothing about truncation.
    ASSERT_EQ(tokens(sample).back(), '$');
    for (std::size_t n = 0; n < sample.size(); ++n) {
        Tokenizer t(sample.substr(0, n));
        Token last;
        while ((last = t.next()) != Token::End && last != Token::Error) {
        }
        EXPECT_EQ(last, Token::Error) << sample.substr(0, n);
        EXPECT_EQ(t.fault(), Tokenizer::Fault::Syntax);
        EXPECT_EQ(t.next(), Token::Error) << "a fault is final";
    }
}

TEST(Tokenizer, ErrorsGiveLineAndColumn) {
    Tokenizer t("[1,\n  x]");
    EXPECT_EQ(t.next(), Token::StartArray);
    EXPECT_EQ(t.next(), Token::Number);
    EXPECT_EQ(t.next(), Token::Error);
    EXPECT_EQ(t.error(), "line 2, column 3: expected a value");

    // Past the end, next() keeps returning End, and error() is empty when there was no fault.
    Tokenizer done("[]");
    EXPECT_EQ(done.next(), Token::StartArray);
    EXPECT_EQ(done.next(), Token::EndArray);
    EXPECT_EQ(done.next(), Token::End);
    EXPECT_EQ(done.next(), Token::End);
    EXPECT_EQ(done.error(), "");
}

}  // namespace
}  // namespace quorva::json
