/*
 * Checks the envelope around a parameter table: requests, responses and events, and the functions
 * that read values out of them. Requests come either from RequestBuilder or straight from a
 * constructor, and their tables are then examined entry by entry. The tests settle which facts
 * travel in the table and which stay on the object, and that an envelope shares the table it was
 * given. The later ones cover reading entries as plain text or as JSON, with the errors reported
 * on refusal.
 */
#include <gtest/gtest.h>

#include "platform/net/Value.h"
#include "protocol/shared/Event.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/Response.h"
#include "protocol/shared/UserItem.h"

namespace quorva::protocol {
namespace {

using net::ParameterTable;
using net::Value;

TEST(Envelope, SubCodeFromParameterZero) {
    struct Row {
        const char* what;
        std::optional<Value> zero;
        std::optional<std::int32_t> subCode;
    };
    // Integers of several widths and decimal texts are accepted when the whole value is a number
    // that fits 32 signed bits. 2147483648 is one above the largest, 2147483647, so it gives no
    // sub-code and is not wrapped to a negative one.
    const Row rows[] = {
        {"absent", std::nullopt, std::nullopt},
        {"u8", Value(std::uint8_t{4}), 4},
        {"i32", Value(std::int32_t{8}), 8},
        {"i64 in range", Value(std::int64_t{-5}), -5},
        {"i64 out of range", Value(std::int64_t{2147483648LL}), std::nullopt},
        {"decimal text", Value("31"), 31},
        {"signed text", Value("+9"), 9},
        {"text that is no number", Value("RoomListModule"), std::nullopt},
        {"number with trailing text", Value("4x"), std::nullopt},
        {"empty text", Value(""), std::nullopt},
        {"sign only", Value("+"), std::nullopt},
        {"bool", Value(true), std::nullopt},
        {"null", Value(), std::nullopt},
    };
    for (const auto& row : rows) {
        ParameterTable table;
        // Setting the entry just when the row has one keeps "absent", with no entry at all,
        // distinct from "null", an entry holding an empty value.
        if (row.zero) {
            table.set(0, *row.zero);
        }
        EXPECT_EQ(readSubCode(table), row.subCode) << row.what;
    }
}

TEST(Envelope, SubCodeIsNeverTransmitted) {
    UserItem user;
    user.UserKey = "k";
    // Builds the same request with or without a sub-code, so that a difference between the two
    // results can come from nothing else.
    auto build = [&](std::optional<std::int32_t> subCode) {
        RequestBuilder b(ClientOperationCode::PublicChat);
        if (subCode) {
            b.subCode(*subCode);
        }
        return b.serverType(ServerTypeCode::TienLen)
            .put(ParameterKey::RoomId, Value("r-1"))
            .putJson(ParameterKey::UserItem, user)
            .build();
    };
    const Request with = build(5);
    const Request without = build(std::nullopt);
    EXPECT_EQ(with.SubCode(), 5);
    EXPECT_EQ(without.SubCode(), std::nullopt);
    EXPECT_EQ(with.Code(), without.Code());
    // Dereferenced so that the contents are compared; the two requests have separate tables.
    EXPECT_EQ(*with.Parameters(), *without.Parameters());
    // The three entries are the server type at 0, the room and the user. A transmitted sub-code
    // would have added a fourth or replaced the one at 0.
    EXPECT_EQ(with.Parameters()->size(), 3u);
}

TEST(Envelope, KindTravelsInTheRequestedWidth) {
    // The first request asks for a byte, while the second takes the default width, which is 32
    // bits. Both carry the same number, so the last check passes although the stored types differ.
    const Request u8 = RequestBuilder(std::uint8_t{46}).serverType(1, KindWidth::U8).build();
    const Request i32 = RequestBuilder(std::uint8_t{46}).serverType(ServerTypeCode::Proxy).build();
    EXPECT_EQ(u8.Parameters()->find(0)->type(), net::ValueType::U8);
    EXPECT_EQ(i32.Parameters()->find(0)->type(), net::ValueType::I32);
    EXPECT_EQ(readSubCode(*u8.Parameters()), readSubCode(*i32.Parameters()));
}

TEST(Envelope, SharesTheTableItWasGiven) {
    auto table = std::make_shared<ParameterTable>(ParameterTable{{42, Value("BankModule")}});
    const Response reply(36, std::nullopt, table, std::string("ok"), 4);
    // The change comes after the reply was built. Had the reply copied the table, it would still
    // answer "BankModule".
    table->set(42, Value("RoomListModule"));  // rewritten in place before routing
    EXPECT_EQ(readText(reply, ParameterKey::ModuleName), "RoomListModule");
    EXPECT_EQ(reply.Parameters().get(), table.get());

    // A null table is replaced by an empty one, so callers can dereference Parameters() without a
    // check.
    const Request empty(30, std::nullopt, nullptr);
    ASSERT_TRUE(empty.Parameters());
    EXPECT_TRUE(empty.Parameters()->empty());
}

// The message type follows from the class and is not passed in. Leaving out the last two arguments
// of a reply means no debug message and return code 0; a negative code such as -3 is kept.
TEST(Envelope, TypesAndReplyDefaults) {
    const Request request(30, std::nullopt, nullptr);
    const Response reply(30, 1, nullptr);
    const Event event(86, 5, nullptr);
    EXPECT_EQ(request.Type(), MessageType::Request);
    EXPECT_EQ(reply.Type(), MessageType::Response);
    EXPECT_EQ(event.Type(), MessageType::Async);
    EXPECT_EQ(static_cast<int>(event.Type()), 4);
    EXPECT_EQ(reply.ReturnCode(), 0);
    EXPECT_EQ(reply.DebugMessage(), std::nullopt);
    EXPECT_EQ(Response(30, std::nullopt, nullptr, std::nullopt, -3).ReturnCode(), -3);
}

TEST(Envelope, ValuesReadAsTextWhateverTheWidth) {
    // The number 1 is stored as a byte, as 32 bits, as 64 bits and as text. readText must give the
    // same "1" for the four of them.
    auto table = std::make_shared<ParameterTable>(ParameterTable{
        {46, Value(std::uint8_t{1})},
        {63, Value(std::int32_t{1})},
        {68, Value(std::int64_t{1})},
        {64, Value("1")},
    });
    const Event event(66, std::nullopt, table);
    for (auto key : {ParameterKey::Text, ParameterKey::RoomListFlag, ParameterKey::BuyInAmount,
                     ParameterKey::RoomId}) {
        EXPECT_EQ(readText(event, key), "1") << codeText(key);
    }
    // An absent entry gives no text, which is different from an empty text.
    EXPECT_EQ(readText(event, ParameterKey::ChatItem), std::nullopt);
}

TEST(Envelope, JsonValues) {
    UserItem user;
    user.UserKey = "k-1";
    const Request request = RequestBuilder(ClientOperationCode::UserInfo)
                                .putJson(ParameterKey::UserKey, std::string("k-1"))
                                .putJson(ParameterKey::UserItem, user)
                                .put(ParameterKey::Text, Value("plain"))
                                .build();
    // putJson writes a string as a JSON value, so the quotes become part of the stored text and
    // readText returns them. put stores the text as it is.
    EXPECT_EQ(readText(request, ParameterKey::UserKey), "\"k-1\"") << "the key in double quotes";
    EXPECT_EQ(readText(request, ParameterKey::Text), "plain") << "plain texts are not quoted";

    const auto back = readJson<UserItem>(request, ParameterKey::UserItem);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->UserKey, "k-1");

    // Entry 46 is a bare number, which is valid JSON without an object around it. Entry 38 breaks
    // off after the colon, so it is present but cannot be parsed.
    auto table = std::make_shared<ParameterTable>(ParameterTable{
        {46, Value("125000")},
        {38, Value("{\"UserKey\":")},
    });
    const Response reply(75, std::nullopt, table, std::nullopt, 0);
    EXPECT_EQ(readJson<std::int64_t>(reply, ParameterKey::Text), 125000);
    std::string error;
    EXPECT_FALSE(readJson<UserItem>(reply, ParameterKey::UserItem, &error));
    EXPECT_NE(error.find("invalid JSON"), std::string::npos) << error;
    // The error string still holds the previous message here. The equality below therefore also
    // shows that a new refusal replaces the old text and does not append to it.
    EXPECT_FALSE(readJson<UserItem>(reply, ParameterKey::BankItem, &error));
    EXPECT_EQ(error, "parameter 39 is absent");
}

}  // namespace
}  // namespace quorva::protocol
