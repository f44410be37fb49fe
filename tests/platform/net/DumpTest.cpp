#include "platform/net/Dump.h"

#include <gtest/gtest.h>

namespace quorva::net {
namespace {

TEST(Dump, NeverShowsSecretValues) {
    OperationResponse response;
    response.code = 30;
    response.returnCode = 0;
    response.parameters = std::make_shared<ParameterTable>(ParameterTable{
        {0, Value(std::int32_t{1})},
        {34, Value(R"({"UserName":"ann","Password":"hunter2","AccessToken":"tok-1",)"
                   R"("RefreshToken":"tok-2","Provider":0})")},
        {35,
         Value(R"([{"Receipt":"rcpt","TurnPass":"relay-pw","Key":"roomkey-1","UserKey":"u1"}])")},
        {46, Value(R"({"Password_New":"np", "trunc)")},
        {65, Value("room-secret")},
    });
    auto text = toText(response);
    for (const char* secret :
         {"hunter2", "tok-1", "tok-2", "rcpt", "relay-pw", "roomkey-1", "np", "room-secret"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
    }
    for (const char* shown :
         {"ann", "u1", "\"Provider\":0", "OperationResponse 30", "0=(Int32)1"}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " missing from " << text;
    }
}

TEST(Dump, ShowsEveryKindOfValue) {
    EventData event;
    event.code = 53;
    event.parameters = std::make_shared<ParameterTable>(ParameterTable{
        {1, Value(std::uint8_t{7})},
        {2, Value(Bytes{1, 2, 3})},
        {3, Value(ValueArray{Value("a"), Value()})},
        {4, Value(ParameterTable{{9, Value(false)}})},
        {46, Value("plain text")},
    });
    EXPECT_EQ(toText(event),
              "Event 53: {1=(Byte)7, 2=(Bytes)<3 bytes>, 3=(Array)[\"a\", null], "
              "4=(Table){9=(Bool)False}, 46=(String)\"plain text\"}");
}

}  // namespace
}  // namespace quorva::net
