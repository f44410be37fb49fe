/*
 * Checks which lines the log writes and how values are masked in them. The fixture installs a sink
 * that collects each line, so a test logs through info, warning or error and then reads the lines
 * back; the masking helpers are also called directly. Sink, switch and registered secrets are
 * shared by the whole process, so they are put back after each test.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorva::log {
namespace {

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setSink([this](Level level, std::string_view line) {
            // The line arrives as a view, so it is copied to outlast the call.
            written.push_back({level, std::string(line)});
        });
    }
    // The sink holds a pointer to this fixture and must be gone before the fixture is destroyed.
    // The switch and the secrets would otherwise carry over into the next test.
    void TearDown() override {
        setSink({});
        setEnabled(true);
        clearSecrets();
    }
    struct Line {
        Level level;
        std::string text;
    };
    std::vector<Line> written;
};

TEST_F(LogTest, LevelsReachTheSinkAndTheSwitchStopsOnlyInformation) {
    info("MainContext::mapBindings ");
    warning("routing");
    setEnabled(false);
    info("not written");
    warning("still written");
    error("written while off");
    EXPECT_FALSE(enabled());
    setEnabled(true);
    error("written");
    // Six calls give five lines, the information logged while off being dropped. ASSERT stops here
    // on a wrong count, since the indexes below would run past the end.
    ASSERT_EQ(written.size(), 5u);
    EXPECT_EQ(written[0].level, Level::Info);
    EXPECT_EQ(written[0].text, "MainContext::mapBindings ");
    EXPECT_EQ(written[1].level, Level::Warning);
    EXPECT_EQ(written[2].level, Level::Warning);
    EXPECT_EQ(written[2].text, "still written");
    EXPECT_EQ(written[3].level, Level::Error);
    EXPECT_EQ(written[3].text, "written while off");
    EXPECT_EQ(written[4].level, Level::Error);
    EXPECT_EQ(written[4].text, "written");
}

TEST_F(LogTest, SecretLookingNamesHaveTheirValuesMasked) {
    struct Row {
        const char* line;
        const char* expected;
    };
    // A value is masked only after a known name and a separator, so "Password changed" stays.
    // Quotes are kept, an escaped quote does not end the value, and an empty value gets no stars.
    // A list goes as a whole, even with a ']' inside one of its quoted items.
    const Row rows[] = {
        {"login Password=hunter2 user=ann", "login Password=*** user=ann"},
        {R"({"UserName":"ann","Password":"p\"w;d","Remember":true})",
         R"({"UserName":"ann","Password":"***","Remember":true})"},
        {R"({"AccessToken" : "abc.def", "RoomKey": 12345})",
         R"({"AccessToken" : "***", "RoomKey": ***})"},
        {"GET /upload?userkey=u-1&access_token=zz9&page=2",
         "GET /upload?userkey=***&access_token=***&page=2"},
        {"relay.credential: s3cr3t, relay.username: bob",
         "relay.credential: ***, relay.username: bob"},
        {"DeviceId='a1-b2' Token=", "DeviceId='***' Token="},
        {"Password changed for ann", "Password changed for ann"},
        {"RoomType=3 RoomID=77", "RoomType=3 RoomID=77"},
        // Every member holding a player's key, a list of keys whole.
        {R"({"SenderId":"u-9","RecipientId":"local-guest","GiftId":"rose"})",
         R"({"SenderId":"***","RecipientId":"***","GiftId":"rose"})"},
        {R"({"OwnerId":"u-3","playerKey":"u-4","receivers":["u-1", "u]2"],"x":1})",
         R"({"OwnerId":"***","playerKey":"***","receivers":***,"x":1})"},
        {R"({"Sender_Guid":"u-5","Recipient_Guid":"u-6"})",
         R"({"Sender_Guid":"***","Recipient_Guid":"***"})"},
        {"RoomJoinHandler:: OwnerId:: u-3 IsPrivate:: true",
         "RoomJoinHandler:: OwnerId:: *** IsPrivate:: true"},
        {"", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(redact(row.line), row.expected) << row.line;
    }
}

TEST_F(LogTest, RegisteredSecretsAreMaskedAnywhereInWrittenLines) {
    const std::string config = R"({"ServerAddress":"10.0.0.1:5055","Version":3})";
    addSecret(config);
    addSecret("hunter2");
    addSecret("hunter");  // the longer value is masked whole first
    // An empty secret matches at every position, so registering it must have no effect.
    addSecret("");
    info("LoadConfig :: " + config);
    info("retry with hunter2 and hunter");
    // Removing the shorter value leaves the longer one registered: "hunter" shows again, "hunter2"
    // does not.
    removeSecret("hunter");
    info("hunter again, hunter2 still");
    setEnabled(false);
    info("hunter2");
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].text, "LoadConfig :: ***");
    EXPECT_EQ(written[1].text, "retry with *** and ***");
    EXPECT_EQ(written[2].text, "hunter again, *** still");
}

// A short secret is masked where it stands alone, not inside other words.
TEST_F(LogTest, RegisteredSecretsAreMaskedAsWholeWordsOnly) {
    addSecret("me");
    // This secret ends in a character that is no part of a word, so a letter right after it does
    // not prevent masking; the x before its first letter does.
    addSecret("a+b=");
    const std::pair<const char*, const char*> rows[] = {
        {"parameter for me, then time", "parameter for ***, then time"},
        {R"({"Key":"me"} me_too me)", R"({"Key":"***"} me_too ***)"},
        {"token a+b=c and xa+b=", "token ***c and xa+b="},
        {"memo", "memo"},
    };
    for (const auto& [line, expected] : rows) {
        EXPECT_EQ(redact(line), expected) << line;
    }
}

TEST_F(LogTest, PlayersAreNamedOrTheirKeysMasked) {
    // Up to four characters are starred one for one. Longer keys show a beginning that grows with
    // length: two of 5, three of 6, four of 11.
    const std::pair<const char*, const char*> keys[] = {
        {"", ""},           {"u-3", "***"},       {"abcd", "****"},
        {"u-rex", "u-..."}, {"u-mira", "u-m..."}, {"local-guest", "loca..."},
    };
    for (const auto& [key, shown] : keys) {
        EXPECT_EQ(maskedKey(key), shown) << key;
    }
    // The name is preferred, then the masked key, and a dash stands for neither.
    EXPECT_EQ(playerForLog("Lan", "u-3"), "Lan");
    EXPECT_EQ(playerForLog("", "u-mira"), "u-m...");
    EXPECT_EQ(playerForLog("", ""), "-");
}

}  // namespace
}  // namespace quorva::log
