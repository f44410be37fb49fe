/*
 * Checks the text toText makes of operation responses, events and bare parameter tables. Secret
 * values must not show up in it, ordinary ones must stay readable, and long output has to end at a
 * cap without a masked value slipping out at the cut. The tests build their messages by hand and
 * search or compare the resulting text, so no connection is needed.
 */
#include "platform/net/Dump.h"

#include <gtest/gtest.h>

namespace quorva::net {
namespace {

TEST(Dump, NeverShowsSecretValues) {
    OperationResponse response;
    response.code = 30;
    response.returnCode = 0;
    // Secrets come in several shapes: fields of a JSON object (34), fields inside an array of
    // objects (35), JSON that breaks off after the password (46), so masking cannot rely on a
    // complete parse, and a bare string with no field name (65).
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
    // UserKey stays visible although Key beside it is masked, so matching field names by their
    // ending would hide too much.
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
    // The whole string is compared, which also fixes the ascending key order, the byte count in
    // place of the bytes, and null for an empty Value.
    EXPECT_EQ(toText(event),
              "Event 53: {1=(Byte)7, 2=(Bytes)<3 bytes>, 3=(Array)[\"a\", null], "
              "4=(Table){9=(Bool)False}, 46=(String)\"plain text\"}");
}

TEST(Dump, ALargeTableIsCutAtTheCapWithoutItsSecrets) {
    EventData event;
    event.code = 60;
    event.parameters = std::make_shared<ParameterTable>();
    std::string rooms = "[";
    for (int i = 0; i < 400; ++i) {
        rooms += (i ? "," : "") + std::string(R"({"Name":"room-)") + std::to_string(i) +
                 R"(","RoomKey":"k-)" + std::to_string(i) + R"("})";
    }
    rooms += "]";
    event.parameters->set(35, Value(rooms));
    // Keys 0 to 34 print before the room list, at least 35 * 40 = 1400 characters of filler, so
    // finding room-0 below needs a cap beyond that.
    for (int k = 0; k < 200; ++k) {
        if (k != 35) {
            event.parameters->set(static_cast<std::uint8_t>(k), Value(std::string(40, 'v')));
        }
    }
    const auto text = toText(event);
    EXPECT_LE(text.size(), kMaxDumpChars + 8);
    EXPECT_EQ(text.substr(text.size() - 4), " ...");
    // One search covers many keys: k-1 is also the start of k-10 to k-19 and k-100 to k-199.
    EXPECT_EQ(text.find("k-1"), std::string::npos) << "a cut may not expose a masked value";
    EXPECT_NE(text.find("room-0"), std::string::npos);

    ParameterTable small{{1, Value("short")}};
    EXPECT_EQ(toText(small), "{1=(String)\"short\"}") << "small dumps are not cut";
}

TEST(Dump, PrivateChatTextsAreMaskedAndTheirIdsShown) {
    ParameterTable table{
        {35, Value(R"({"ChatItemList":[{"Id":"h1","Text":"meet at nine","FromUserKey":"u1"}],)"
                   R"("Friends":[{"Id":"f1","LastMessage":"see you","UserMessage":"hi all"}]})")},
    };
    const auto text = toText(table);
    for (const char* hidden : {"meet at nine", "see you"}) {
        EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << " in " << text;
    }
    // UserMessage must stay readable although LastMessage in the same object is masked.
    for (const char* shown : {"\"h1\"", "\"f1\"", "u1", "hi all"}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " missing from " << text;
    }
}

}  // namespace
}  // namespace quorva::net
