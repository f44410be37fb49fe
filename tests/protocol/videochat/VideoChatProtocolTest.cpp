/*
 * Pins down the JSON text and the request parameters of the video chat. Default and filled items
 * are compared with exact text, then items are read from partial text and written and read back.
 * The last test puts a webcam item into a request and compares the built parameter table as a
 * whole, so an extra key fails it as much as a wrong value.
 */
#include <gtest/gtest.h>

#include <string>

#include "protocol/videochat/VideoChatKeys.h"

#include "platform/net/Value.h"

namespace quorva::protocol::videochat {
namespace {

// Written in field order with unset texts as null and the gift as its number.
TEST(VideoChatItems, WriteEveryFieldInOrder) {
    struct Row {
        std::string written;
        const char* expected;
    };
    // Two defaults are not zero: the settings start at 300 and 9999999. GiftType5 is written as 4,
    // so the number is the enumerator's value and not the digit in its name.
    const Row rows[] = {
        {json::write(WebcamItem{}),
         R"({"UserName":null,"UserKey":null,"Video":false,"Audio":false,"Prize":0})"},
        {json::write(VideoChatSettingItem{}), R"({"TimeLimitedInSec":300,"RaiseHand":9999999})"},
        {json::write(VideoChatUserItem{"Me", "me", 5}),
         R"({"UserName":"Me","UserKey":"me","Credit":5})"},
        {json::write(McItem{"Mia", std::nullopt}), R"({"UserName":"Mia","UserKey":null})"},
        {json::write(VideoChatGiftItem{std::nullopt, VideoChatGiftCode::GiftType5}),
         R"({"SenderName":null,"GiftType":4})"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.written, row.expected);
    }
}

TEST(VideoChatItems, AbsentFieldsKeepTheirDefaultsAndLongNamesSurvive) {
    const auto setting = json::decode<VideoChatSettingItem>(R"({"TimeLimitedInSec":45})");
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->TimeLimitedInSec, 45);
    EXPECT_EQ(setting->RaiseHand, 9999999);

    WebcamItem stage;
    stage.UserName = std::string(10000, 'k');
    // Nine billion does not fit in 32 bits, so a narrowed Prize would come back changed.
    stage.Prize = 9'000'000'000;
    const auto back = json::decode<WebcamItem>(json::write(stage));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->UserName->size(), 10000u);
    EXPECT_EQ(back->Prize, 9'000'000'000);
    // UserKey was never set, so it is written as null and has to come back as no value, not as an
    // empty text.
    EXPECT_FALSE(back->UserKey);

    const auto hosts = json::decode<std::vector<std::optional<McItem>>>(
        R"([{"UserName":"Mia","UserKey":"u-mia"},null])");
    ASSERT_TRUE(hosts);
    ASSERT_EQ(hosts->size(), 2u);
    // A null element keeps its place in the list as an empty optional, which is why the size above
    // is 2 and not 1.
    EXPECT_FALSE((*hosts)[1]);
}

TEST(VideoChatKeys, RequestsStartWithTheKindAndTheRoom) {
    auto request = videoChatRequest(VideoChatOperationCode::StartWebcam, "vc-1a");
    put(request, VideoChatKeys::Webcam, WebcamItem{});
    const auto built = request.build();
    EXPECT_EQ(built.Code(), 103);
    EXPECT_FALSE(built.SubCode());
    // Key 0 carries the operation as a 32-bit number, 64 the room and 101 the item as JSON text.
    // The operation appears here and not as a sub code.
    net::ParameterTable expected;
    expected.set(0, net::Value(std::int32_t{9}));
    expected.set(64, net::Value("vc-1a"));
    expected.set(101, net::Value(json::write(WebcamItem{})));
    EXPECT_EQ(*built.Parameters(), expected);
}

}  // namespace
}  // namespace quorva::protocol::videochat
