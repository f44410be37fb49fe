/*
 * Checks the binary form of requests, responses and events in both directions. Messages go through
 * encode and decode and must come back equal, while byte arrays written by hand fix the layout and
 * the words of each fault, so a change made alike to both directions still fails. Other tests hold
 * the variants to the same results: encoding into a buffer sized beforehand, and decoding requests
 * into an object used before.
 */
#include "platform/net/Codec.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorva::net {
namespace {

// A failed decode is recorded and a default Message returned, so the caller never reads an empty
// optional.
Message roundTrip(const Message& in) {
    Bytes bytes;
    EXPECT_TRUE(encode(in, bytes));
    std::string error;
    auto out = decode(bytes, error);
    EXPECT_TRUE(out) << error;
    return out.value_or(Message{});
}

ParameterTable fullKeyTable() {
    ParameterTable t;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    // Keys 0 to 255 are all a one-byte key can name, so this is the fullest table there is.
    for (int k = 0; k < 256; ++k) {
        t.set(static_cast<std::uint8_t>(k), Value(std::int32_t{k}));
    }
    return t;
}

// Depth 0 is the bare text, and each turn wraps it in a one-element array: nested(2) is
// [["leaf"]].
Value nested(std::size_t depth) {
    Value v("leaf");
    for (std::size_t i = 0; i < depth; ++i) {
        v = Value(ValueArray{v});
    }
    return v;
}

TEST(Codec, RoundTripsEveryTagAndEdge) {
    const std::string maxText(Limits::kMaxTextBytes, 'x');
    // Text is carried as bytes and need not be valid UTF-8.
    const std::string notUtf8("\xff\xfe\xc0\x80", 4);
    struct Row {
        const char* name;
        ParameterTable table;
    };
    const Row rows[] = {
        {"empty table", {}},
        {"null", {{1, Value()}}},
        {"bools", {{1, Value(true)}, {2, Value(false)}}},
        {"u8 edges", {{0, Value(std::uint8_t{0})}, {1, Value(std::uint8_t{255})}}},
        {"i16 edges",
         {{0, Value(std::numeric_limits<std::int16_t>::min())},
          {1, Value(std::numeric_limits<std::int16_t>::max())}}},
        {"i32 negative", {{0, Value(std::int32_t{-1})}, {1, Value(std::int32_t{INT32_MIN})}}},
        {"i64 edges",
         {{68, Value(std::numeric_limits<std::int64_t>::min())},
          {69, Value(std::numeric_limits<std::int64_t>::max())}}},
        {"floats", {{0, Value(-0.0f)}, {1, Value(3.4e38f)}, {2, Value(-1.25e-300)}}},
        {"texts",
         {{0, Value("")},
          {1, Value(std::string("h\0i", 3))},
          {2, Value(notUtf8)},
          {3, Value(maxText)}}},
        {"bytes", {{0, Value(Bytes{})}, {1, Value(Bytes{0, 1, 255})}}},
        {"array", {{0, Value(ValueArray{Value(std::uint8_t{1}), Value("a"), Value()})}}},
        {"nested table", {{0, Value(ParameterTable{{1, Value(ParameterTable{{2, Value("x")}})}})}}},
        {"deepest nesting", {{0, nested(Limits::kMaxDepth)}}},
        {"255 keys and key 255", fullKeyTable()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each table travels in all three kinds of message, because each kind puts a different
        // head before its parameters.
        OperationRequest request{30, row.table};
        EXPECT_EQ(std::get<OperationRequest>(roundTrip(request)), request);

        OperationResponse response;
        response.code = 66;
        // The lowest value that the two bytes of a return code can hold.
        response.returnCode = -32768;
        response.debugMessage = row.name;
        *response.parameters = row.table;
        EXPECT_EQ(std::get<OperationResponse>(roundTrip(response)), response);

        EventData event;
        event.code = 255;
        *event.parameters = row.table;
        EXPECT_EQ(std::get<EventData>(roundTrip(event)), event);
    }
}

TEST(Codec, KeepsAbsentAndEmptyDebugMessagesApart) {
    // No message and an empty one mean different things to the receiver of the struct, so the
    // encoded form has to tell null from a text of length zero.
    for (std::optional<std::string> debug :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        OperationResponse response;
        response.debugMessage = debug;
        EXPECT_EQ(std::get<OperationResponse>(roundTrip(response)).debugMessage, debug);
    }
}

// NaN is not equal to itself, so comparing messages would fail even on a perfect copy. Encoding
// the decoded copy again and comparing bytes avoids that.
TEST(Codec, NaNSurvivesAsTheSameBits) {
    OperationRequest request{1, {{0, Value(std::numeric_limits<double>::quiet_NaN())}}};
    Bytes first;
    ASSERT_TRUE(encode(request, first));
    Bytes second;
    ASSERT_TRUE(encode(std::get<OperationRequest>(roundTrip(request)), second));
    EXPECT_EQ(first, second);
}

// Each row is one past a single cap; the round-trip test covers the longest text and the deepest
// nesting that still pass.
TEST(Codec, RefusesToEncodeBeyondTheCaps) {
    struct Row {
        const char* name;
        Value value;
    };
    const Row rows[] = {
        {"text too long", Value(std::string(Limits::kMaxTextBytes + 1, 'x'))},
        {"bytes too long", Value(Bytes(Limits::kMaxTextBytes + 1))},
        {"too many elements", Value(ValueArray(Limits::kMaxElements + 1))},
        {"too deep", nested(Limits::kMaxDepth + 1)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The byte 7 is a marker: a refused encode must leave the caller's buffer as it was, with
        // no half-written message in it.
        Bytes out{7};
        EXPECT_FALSE(encode(OperationRequest{1, {{0, row.value}}}, out));
        EXPECT_EQ(out, Bytes{7});
    }
    // Each of the three texts is just within its own cap, so it is their sum that gets the message
    // refused.
    ParameterTable big;
    for (int k = 0; k < 3; ++k) {
        big.set(static_cast<std::uint8_t>(k), Value(std::string(Limits::kMaxTextBytes, 'y')));
    }
    Bytes out;
    EXPECT_FALSE(encode(OperationRequest{1, big}, out));
    EXPECT_TRUE(out.empty());
}

TEST(Codec, EncodesIntoABufferOfItsOwnSizeTheSameBytes) {
    ParameterTable table{{0, Value(std::int32_t{-4})},
                         {35, Value(std::string(300, 'j'))},
                         {42, Value(ValueArray{Value("a"), Value(ParameterTable{{1, Value()}})})}};
    OperationResponse response;
    response.code = 7;
    response.debugMessage = "why";
    *response.parameters = table;
    EventData event;
    event.code = 9;
    *event.parameters = table;

    // Takes the size given in advance, the message, and a callable that writes into a span. The
    // size must be exact, not an upper bound, since the span has no room to spare and the filler
    // 0xee would show up any byte left unwritten.
    auto check = [](std::optional<std::size_t> size, const Message& m, auto encodeTo) {
        Bytes expected;
        ASSERT_TRUE(encode(m, expected));
        // Guards the dereference of size below. A failed ASSERT leaves only this lambda, so the
        // remaining calls still run.
        ASSERT_EQ(size, expected.size());
        Bytes out(*size, 0xee);
        encodeTo(std::span(out));
        EXPECT_EQ(out, expected);
    };
    check(encodedRequestSize(30, table), OperationRequest{30, table},
          [&](std::span<std::uint8_t> out) { encodeRequestTo(30, table, out); });
    check(encodedSize(response), response,
          [&](std::span<std::uint8_t> out) { encodeTo(response, out); });
    check(encodedSize(event), event, [&](std::span<std::uint8_t> out) { encodeTo(event, out); });

    ParameterTable tooLong{{0, Value(std::string(Limits::kMaxTextBytes + 1, 'x'))}};
    // A table that breaks a cap has no size at all, so the caller learns of it before making a
    // buffer.
    EXPECT_FALSE(encodedRequestSize(1, tooLong));
    event.parameters = std::make_shared<ParameterTable>(tooLong);
    EXPECT_FALSE(encodedSize(event));
}

// A valid request: kind 1, code 9, one key 5 holding text "ab".
const Bytes kValid{1, 9, 0, 1, 5, 8, 0, 0, 0, 2, 'a', 'b'};

// The twelve bytes are kind, code, a two-byte key count, the key, the tag 8, a four-byte length
// and two letters, high bytes first. Every cut from 0 to 11 bytes falls inside one of these and
// must be named a truncation, not some other fault.
TEST(Codec, DropsEveryTruncationOfAValidMessage) {
    std::string error;
    ASSERT_TRUE(decode(kValid, error));
    for (std::size_t n = 0; n < kValid.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(decode(std::span(kValid).first(n), error));
        EXPECT_EQ(error, "truncated");
    }
}

TEST(Codec, DropsGarbage) {
    struct Row {
        const char* name;
        Bytes bytes;
        const char* error;
    };
    // Counts and lengths are held to their caps before the data is looked for: 0 2 0 1 is 131073
    // and fails as too long although no text follows, while 0 0 1 0 is 256, allowed, and so
    // truncated. Likewise 1 1 is 257 keys. Keys must strictly rise, which makes a duplicate the
    // same fault as a wrong order.
    const Row rows[] = {
        {"unknown kind", {9, 1, 0, 0}, "unknown message kind"},
        {"unknown tag", {1, 1, 0, 1, 0, 12}, "unknown tag"},
        {"bool not 0 or 1", {1, 1, 0, 1, 0, 1, 2}, "bad bool"},
        {"keys out of order", {1, 1, 0, 2, 5, 0, 4, 0}, "keys out of order"},
        {"duplicate key", {1, 1, 0, 2, 5, 0, 5, 0}, "keys out of order"},
        {"more than 256 keys", {1, 1, 1, 1}, "too many keys"},
        {"trailing byte", {1, 1, 0, 0, 0}, "trailing bytes"},
        {"text length beyond cap", {1, 1, 0, 1, 0, 8, 0, 2, 0, 1}, "text too long"},
        {"text length beyond end", {1, 1, 0, 1, 0, 8, 0, 0, 1, 0, 'a'}, "truncated"},
        {"huge array count", {1, 1, 0, 1, 0, 10, 0xff, 0xff, 0xff, 0xff}, "too many elements"},
        {"array count beyond end", {1, 1, 0, 1, 0, 10, 0, 0, 0, 9, 0}, "truncated"},
        {"debug message not text", {2, 1, 0, 0, 4, 0, 0, 0, 0, 0, 0}, "bad debug message tag"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        EXPECT_FALSE(decode(row.bytes, error));
        EXPECT_EQ(error, row.error);
    }
}

TEST(Codec, DecodesRequestsOneAfterAnotherIntoTheSameObject) {
    auto bytesOf = [](std::uint8_t code, const ParameterTable& table) {
        Bytes bytes;
        EXPECT_TRUE(encodeRequest(code, table, bytes));
        return bytes;
    };
    const std::string longText(300, 'x');
    // Each one is decoded over the one before: nothing of it may show through.
    const std::pair<const char*, Bytes> sequence[] = {
        {"texts, bytes and a table", bytesOf(1, {{1, Value(longText)},
                                                 {2, Value(Bytes{1, 2, 3})},
                                                 {3, Value(ParameterTable{{0, Value("in")}})},
                                                 {9, Value(std::int64_t{7})}})},
        {"fewer keys, shorter text, other types under the same keys",
         bytesOf(2, {{1, Value("ab")}, {2, Value(std::int32_t{5})}, {3, Value("was a table")}})},
        {"other keys, text where an integer was", bytesOf(3, {{0, Value()}, {2, Value("two")}})},
        {"garbage after a valid head", {1, 4, 0, 2, 7, 8, 0, 0, 0, 1, 'z', 3}},
        {"an array after garbage", bytesOf(5, {{4, Value(ValueArray{Value("a"), Value(1.5)})}})},
        {"empty table", bytesOf(6, {})},
        {"a reply", {2, 7, 0, 0, 0, 0, 0}},
        {"trailing byte", {1, 8, 0, 0, 0}},
        {"one key again", bytesOf(9, {{200, Value(longText)}})},
    };
    // Declared outside the loop on purpose, so each decode meets what the last one left, a failed
    // one included. After a failure its contents are not checked, only that the next good request
    // replaces them fully.
    OperationRequest reused;
    for (const auto& [name, bytes] : sequence) {
        SCOPED_TRACE(name);
        std::string error;
        std::string freshError;
        const auto fresh = decode(bytes, freshError);
        // A sound message of another kind gives null here as well. The reply row thus expects "not
        // a request", while broken bytes must give the same words as a fresh decode.
        const auto* freshRequest = fresh ? std::get_if<OperationRequest>(&*fresh) : nullptr;
        ASSERT_EQ(decodeRequest(bytes, reused, error), freshRequest != nullptr) << error;
        if (freshRequest) {
            EXPECT_EQ(reused, *freshRequest);
        } else {
            EXPECT_EQ(error, fresh ? "not a request" : freshError);
        }
    }
}

TEST(Codec, DropsNestingDeeperThanTheCap) {
    // Tables nested one level past the cap, built by hand.
    Bytes bytes{1, 1, 0, 1, 0};
    // The head announces one key, 0. Each turn adds a table tag, a count of one and key 0, and the
    // last byte pushed is the null value of the innermost key. The <= makes one table more than
    // the cap allows.
    for (std::size_t i = 0; i <= Limits::kMaxDepth; ++i) {
        bytes.insert(bytes.end(), {11, 0, 1, 0});
    }
    bytes.push_back(0);
    std::string error;
    EXPECT_FALSE(decode(bytes, error));
    EXPECT_EQ(error, "nested too deeply");
}

// The zeros do not form a valid message either, so the expected words also show that size is
// judged before content.
TEST(Codec, DropsAMessageOverTheSizeCap) {
    Bytes bytes(Limits::kMaxMessageBytes + 1, 0);
    std::string error;
    EXPECT_FALSE(decode(bytes, error));
    EXPECT_EQ(error, "message too large");
}

}  // namespace
}  // namespace quorva::net
