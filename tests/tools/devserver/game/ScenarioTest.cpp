/*
 * Parses small scenario texts, picks a plan for an operation code and request with replyFor(), and
 * turns the plan's parameters into a table with build(); no server or connection takes part. A
 * refused text gives no scenario and leaves a message in error. A sequence moves on with each
 * request it answers, so tests that use one depend on the order of their calls. Values taken from
 * the request are settled in build(), not while parsing.
 */
#include "tools/devserver/game/Plans.h"
#include "tools/devserver/game/Scenario.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace quorva::devserver {
namespace {

using net::ParameterTable;
using net::Value;

TEST(Scenario, BuildsEveryValueForm) {
    std::string error;
    // Bare numbers take a type that fits: 1 becomes an i32, 5000000000 is past 2,147,483,647 and
    // becomes an i64, and 0.5 becomes a double. Forms such as {"u8": 255} name the type
    // themselves.
    auto s = Scenario::parse(R"({
        "operations": {"7": {"returnCode": -3, "debugMessage": "why", "parameters": {
            "0": 1, "1": 5000000000, "2": "t", "3": true, "4": 0.5, "5": null,
            "6": {"u8": 255}, "7": {"i16": -2}, "8": {"i32": 3}, "9": {"i64": 4},
            "10": {"f32": 1.5}, "11": {"f64": 2.5}, "12": {"bool": false}, "13": {"text": "x"},
            "14": {"json": {"A": [1, "b"]}}, "15": {"request": 42}, "16": {"request": 99},
            "17": [1, {"u8": 2}]}}}
    })",
                             error);
    ASSERT_TRUE(s) << error;
    const auto* plan = s->replyFor(7);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->returnCode, -3);
    EXPECT_EQ(plan->debugMessage, "why");
    // The request has 42 but not 99, so key 15 gets the module's name and key 16 is left out of
    // the table instead of being null.
    auto table = build(plan->parameters, ParameterTable{{42, Value("BankModule")}});
    ParameterTable expected{
        {0, Value(std::int32_t{1})},
        {1, Value(std::int64_t{5000000000})},
        {2, Value("t")},
        {3, Value(true)},
        {4, Value(0.5)},
        {5, Value()},
        {6, Value(std::uint8_t{255})},
        {7, Value(std::int16_t{-2})},
        {8, Value(std::int32_t{3})},
        {9, Value(std::int64_t{4})},
        {10, Value(1.5f)},
        {11, Value(2.5)},
        {12, Value(false)},
        {13, Value("x")},
        {14, Value(R"({"A":[1,"b"]})")},
        {15, Value("BankModule")},
        {17, Value(net::ValueArray{Value(std::int32_t{1}), Value(std::uint8_t{2})})},
    };
    EXPECT_EQ(table, expected);
    EXPECT_FALSE(s->replyFor(8)) << "no otherwise: no reply";
}

TEST(Scenario, OtherwiseAnswersUnlistedOperations) {
    std::string error;
    auto s = Scenario::parse(R"({"otherwise": {"returnCode": 1}, "operations": {"3": {}}})", error);
    ASSERT_TRUE(s) << error;
    // An empty plan still counts as listed: operation 3 answers with the default 0, not with the 1
    // of "otherwise".
    EXPECT_EQ(s->replyFor(3)->returnCode, 0);
    EXPECT_EQ(s->replyFor(200)->returnCode, 1);
}

// One operation answered by cases on the request, a sequence that keeps its
// last plan, and cases holding their own sequence.
TEST(Scenario, CasesAndSequencesPickThePlanPerRequest) {
    std::string error;
    // Cases are tried in the order written and the first match answers. The narrower case with
    // "Dice" has to stand before the plain {"0": 4}, which would otherwise take its requests.
    auto s = Scenario::parse(R"({"operations": {
        "66": {"returnCode": 9,
               "cases": [{"when": {"0": 5}, "returnCode": 1},
                         {"when": {"0": 4, "42": "Dice"}, "returnCode": 2},
                         {"when": {"0": 4}, "sequence": [{"returnCode": 3}, {"returnCode": 4}]}]},
        "77": {"sequence": [{"returnCode": 1}, {"returnCode": 2}, {"returnCode": 3}]}}})",
                             error);
    ASSERT_TRUE(s) << error;
    struct Row {
        const char* name;
        std::uint8_t code;
        ParameterTable request;
        std::int16_t returnCode;
    };
    // The rows run in order against one scenario and share its sequences, so moving a row can
    // change results. Operation 66 with 0 = 4 gives 3, later 4, then 4 again; the rows in between
    // are answered by the operation's own plan and do not move that sequence on. Numbers match
    // across widths, but the text "5" does not match 5.
    const Row rows[] = {
        {"first case, the request's u8 matching the scenario's 5",
         66,
         {{0, Value(std::uint8_t{5})}},
         1},
        {"every listed parameter must match", 66, {{0, Value(4)}, {42, Value("Dice")}}, 2},
        {"else the next case that matches: its sequence starts", 66, {{0, Value(4)}}, 3},
        {"no case matches: the operation's own plan", 66, {{0, Value(6)}}, 9},
        {"text never matches a number", 66, {{0, Value("5")}}, 9},
        {"absent parameter: no match", 66, {}, 9},
        {"the case's sequence moves on", 66, {{0, Value(4)}, {42, Value("Slots")}}, 4},
        {"and repeats its last plan", 66, {{0, Value(4)}}, 4},
        {"a sequence answers in turn", 77, {}, 1},
        {"", 77, {}, 2},
        {"", 77, {}, 3},
        {"the last repeating", 77, {}, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto* plan = s->replyFor(row.code, row.request);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->returnCode, row.returnCode);
    }
}

// A case may ask a text parameter to hold a text (a login by user name).
TEST(Scenario, ACaseMatchesATextThatHoldsAGivenPart) {
    std::string error;
    // The escaped quotes are part of the text searched for. The closing one matters: without it
    // "host" would also be found in "hostess".
    auto s = Scenario::parse(R"({"operations": {"30": {"returnCode": 9, "cases": [
        {"when": {"34": {"contains": "\"UserName\":\"host\""}, "0": 1}, "returnCode": 1}]}}})",
                             error);
    ASSERT_TRUE(s) << error;
    struct Row {
        ParameterTable request;
        std::int16_t returnCode;
    };
    // The third row has the right text but lacks parameter 0, and the fourth has a number where
    // text is asked; both fall back to the operation's own 9.
    const Row rows[] = {
        {{{0, Value(1)}, {34, Value(R"({"UserName":"host","Password":"x"})")}}, 1},
        {{{0, Value(1)}, {34, Value(R"({"UserName":"hostess"})")}}, 9},
        {{{34, Value(R"({"UserName":"host"})")}}, 9},
        {{{0, Value(1)}, {34, Value(5)}}, 9},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(s->replyFor(30, row.request)->returnCode, row.returnCode);
    }
    // A contains that is not text is refused while parsing, not kept as a case that never matches.
    EXPECT_FALSE(Scenario::parse(R"({"operations": {"30": {"cases": [
        {"when": {"34": {"contains": 5}}}]}}})",
                                 error));
}

TEST(Scenario, PartsFollowTheFirstReply) {
    std::string error;
    auto s = Scenario::parse(R"({"operations": {"66": {"parameters": {"46": "0"}, "parts": [
        {"delayMs": 50, "parameters": {"46": "0", "0": {"request": 0}}},
        {"returnCode": 3, "debugMessage": "late", "parameters": {"46": "1"}}]}}})",
                             error);
    ASSERT_TRUE(s) << error;
    const auto* plan = s->replyFor(66);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->parts.size(), 2u);
    EXPECT_EQ(plan->parts[0].delayMs, 50u);
    // The request's 5 enters the part at build time, beside the constant in 46.
    EXPECT_EQ(build(plan->parts[0].parameters, {{0, Value(5)}}),
              (ParameterTable{{0, Value(5)}, {46, Value("0")}}));
    // A part without delayMs has a delay of 0.
    EXPECT_EQ(plan->parts[1].delayMs, 0u);
    EXPECT_EQ(plan->parts[1].returnCode, 3);
    EXPECT_EQ(plan->parts[1].debugMessage, "late");
}

TEST(Scenario, RefusesBadFiles) {
    struct Row {
        std::string json;
        // Null where the exact wording is not pinned; such a row still needs some message.
        const char* error;
    };
    // Deep enough to overflow the stack when the document is copied.
    const std::string deep = R"({"operations": {"1": {"parameters": {"0": )" +
                             std::string(5000, '[') + std::string(5000, ']') + "}}}}";
    // Numbers fall outside what the type can hold: 256 for a u8 or a key, 40000 for a return code
    // that ends at 32767. Operation codes pass the same key check as parameters, hence the wording
    // of their messages. The row with u8 and i8 puts two forms in one object. In the last row the
    // literal is an array, where "/A" names no member.
    const Row rows[] = {
        {R"([])", "a scenario is a JSON object"},
        {R"({"operations": {"256": {}}})", "bad parameter key \"256\""},
        {R"({"operations": {"x1": {}}})", "bad parameter key \"x1\""},
        {R"({"operations": {"1": {"returnCode": 40000}}})", "returnCode out of range"},
        {R"({"operations": {"1": {"parameters": {"0": {"u8": 256}}}}})", "u8 out of range"},
        {R"({"operations": {"1": {"parameters": {"0": {"hex": "00"}}}}})",
         "unknown value form \"hex\""},
        {R"({"operations": {"1": {"parameters": {"0": {"u8": 1, "i8": 2}}}}})", nullptr},
        {R"({"operations": {"1": {"disconnect": "now"}}})",
         "disconnect is one of server, userLimit, logic"},
        {R"({"onConnect": [{"delayMs": 5}]})", nullptr},
        {R"({"onConnect": [{"event": 1, "broadcast": 1}]})", "broadcast needs true or false"},
        {R"({"operations": {"1": {"parts": {"46": "1"}}}})", "parts is a list of replies"},
        {R"({"operations": {"1": {"parts": [{"delayMs": -1}]}}})", "delayMs out of range"},
        {R"({"operations": {"1": {"cases": [{"returnCode": 1}]}}})",
         "a case needs \"when\": the request parameters it matches"},
        {R"({"operations": {"1": {"cases": [{"when": {"0": {"request": 0}}}]}}})",
         "a case matches constants, not request values"},
        {R"({"operations": {"1": {"sequence": []}}})", "sequence is a non-empty list of plans"},
        {R"({"operations": {"1": {"sequence": [{}], "returnCode": 1}}})",
         "a sequence stands instead of a reply; \"returnCode\" goes in its plans"},
        {R"({"operations": {"1": 5}})", "an operation's plan is an object"},
        {R"({"operations": )", nullptr},
        {deep, "a scenario nests at most 64 levels deep"},
        {R"({"operations": {"1": {"parameters": {"0": {"jsonWith": {"json": {}}}}}}})", nullptr},
        {R"({"operations": {"1": {"parameters": {"0": {"jsonWith": {"from": 1, "json": {},
            "fill": [["/A"]]}}}}}})",
         "a jsonWith fill is [\"/json/pointer\", \"text with {Member}\"]"},
        {R"({"operations": {"1": {"parameters": {"0": {"jsonWith": {"from": 1, "json": [1],
            "fill": [["/A", "x"]]}}}}}})",
         "jsonWith cannot set \"/A\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json.substr(0, 80));
        // New for each row, so a message left by an earlier row cannot satisfy the check below.
        std::string error;
        EXPECT_FALSE(Scenario::parse(row.json, error));
        EXPECT_FALSE(error.empty());
        if (row.error) {
            EXPECT_EQ(error, row.error);
        }
    }
    std::string error;
    EXPECT_FALSE(Scenario::load("/nonexistent/scenario.json", error));
}

}  // namespace
}  // namespace quorva::devserver

namespace quorva::devserver {
namespace {

// {"now": s}: the JSON date text of the moment the reply is made plus s seconds.
TEST(Scenario, NowIsTheReplysTimeAsAJsonDate) {
    std::string error;
    auto s = Scenario::parse(R"({"operations": {"7": {"parameters": {
        "50": {"now": -3600}, "51": {"now": 0}}}}})",
                             error);
    ASSERT_TRUE(s) << error;
    // The date text has whole seconds, so the clock readings are cut to seconds too. A reply made
    // at 12:00:00.9 reads 12:00:00 and would otherwise seem to lie before the start.
    const auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const auto table = build(s->replyFor(7)->parameters, ParameterTable{});
    const auto after = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // Reads the text back into a time point. The quotes belong to it, as the value is a JSON
    // string: 20 characters of date and two quotes make 22.
    const auto read = [&](std::uint8_t key) {
        const std::string text = table.find(key)->toText().value_or("");
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
        // The count from sscanf() is already 6 once the seconds are read, whatever follows them;
        // the length check below guards the rest.
        EXPECT_EQ(
            std::sscanf(text.c_str(), "\"%4d-%2d-%2dT%2d:%2d:%2dZ\"", &y, &mo, &d, &h, &mi, &se), 6)
            << text;
        EXPECT_EQ(text.size(), 22u) << text;
        // A sys_days value counts in UTC, which the Z in the text stands for, so the machine's
        // time zone plays no part.
        return std::chrono::sys_days{std::chrono::year{y} / mo / d} + std::chrono::hours{h} +
               std::chrono::minutes{mi} + std::chrono::seconds{se};
    };
    const auto now = read(51);
    // The second may turn while the reply is built, so the time is held between two readings and
    // not compared with one.
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    const auto hourAgo = read(50);
    EXPECT_GE(hourAgo, before - std::chrono::hours{1});
    EXPECT_LE(hourAgo, after - std::chrono::hours{1});
}

}  // namespace
}  // namespace quorva::devserver

namespace quorva::devserver {
namespace {

// {"jsonWith": ...}: a JSON literal whose members are filled from text
// templates over the request's JSON; a fill whose members are missing or empty
// leaves the literal's value, and later fills win.
TEST(Scenario, JsonWithFillsTheLiteralFromTheRequestsJson) {
    std::string error;
    // Two fills aim at the same member, and the third needs two members of the request. ${HOST} is
    // no request member and passes through unchanged.
    auto s = Scenario::parse(R"({"operations": {"67": {"parameters": {"38": {"jsonWith": {
        "from": 38, "json": {"Name": "guest", "AvatarItem": {"AvatarUrl": ""}},
        "fill": [["/AvatarItem/AvatarUrl", "{AvatarUrl}"],
                 ["/AvatarItem/AvatarUrl", "http://${HOST}/avatars/{FileName}.png"],
                 ["/Name", "{First} {Last}"]]}}}}}})",
                             error);
    ASSERT_TRUE(s) << error;
    struct Row {
        const char* request;
        const char* reply;
    };
    // The second row fills AvatarUrl twice and keeps the later text. In the third an empty
    // FileName leaves the literal's value, and the quote inside First is escaped again in the
    // output. In the fourth a number does not count as text, and First without Last leaves the
    // whole Name alone. Text that is not JSON fills nothing. Members come out in alphabetical
    // order, AvatarItem before Name.
    const Row rows[] = {
        {R"({"AvatarUrl": "http://a/1.png"})",
         R"({"AvatarItem":{"AvatarUrl":"http://a/1.png"},"Name":"guest"})"},
        {R"({"AvatarUrl": "http://a/1.png", "FileName": "up_1"})",
         R"({"AvatarItem":{"AvatarUrl":"http://${HOST}/avatars/up_1.png"},"Name":"guest"})"},
        {R"({"FileName": "", "First": "A\"b", "Last": "C"})",
         R"({"AvatarItem":{"AvatarUrl":""},"Name":"A\"b C"})"},
        {R"({"FileName": 5, "First": "A"})", R"({"AvatarItem":{"AvatarUrl":""},"Name":"guest"})"},
        {R"(not json)", R"({"AvatarItem":{"AvatarUrl":""},"Name":"guest"})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.request);
        const auto table =
            build(s->replyFor(67)->parameters, ParameterTable{{38, Value(row.request)}});
        EXPECT_EQ(table.find(38)->toText().value_or(""), row.reply);
    }
    // With parameter 38 absent the reply still carries the literal, unlike the plain request form,
    // which leaves its key out.
    const auto none = build(s->replyFor(67)->parameters, ParameterTable{});
    EXPECT_EQ(none.find(38)->toText().value_or(""),
              R"({"AvatarItem":{"AvatarUrl":""},"Name":"guest"})");
}

}  // namespace
}  // namespace quorva::devserver
