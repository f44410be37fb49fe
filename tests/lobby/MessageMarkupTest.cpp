/*
 * Checks how the marked-up text of a message becomes what is displayed. Between cuts out the text
 * between two tags; MessageContent::Read uses the parts of a message to give a title, a body, a
 * value line and an optional room to link to; ParseCoin reads an amount. Text inside a part is
 * decoded once on reading and escaped again for display, so markup typed by a user appears as
 * plain characters. The last tests cover what may be logged about a room and the range of coin
 * amounts.
 */
#include <gtest/gtest.h>

#include <string>

#include "lobby/messages/MessageContent.h"
#include "lobby/messages/MessaveViewExt.h"
#include "platform/log/Log.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {
namespace {

// The match reaches as far as it can within one line, and the first line that holds a pair decides
// the result.
TEST(MessageMarkup, BetweenPairsOnOneLineFromFirstOpeningToLastClosing) {
    struct Row {
        const char* source;
        const char* expected;
    };
    // An empty result stands for an empty pair as well as for no pair, so a caller can't tell them
    // apart. In the row with "b", the first line has an opening tag without a closing one, so the
    // search moves on to the second line.
    const Row rows[] = {
        {"<m>a</m>", "a"},
        {"x<m>a</m>y", "a"},
        {"<m>a</m><m>b</m>", "a</m><m>b"},
        {"<m></m>", ""},
        {"<m>a\n</m>", ""},           // a line feed between the tags: no pair
        {"<m>a\n<m>b</m>", "b"},      // the first opening tag pairs on no line
        {"<m>a</m>\n<m>b</m>", "a"},  // the last closing tag of the first line
        {"</m><m>a", ""},             // a closing tag before the opening one
        {"no tags", ""},
        {"<m>a\r</m>", "a\r"},  // only a line feed ends a line
    };
    for (const auto& row : rows) {
        EXPECT_EQ(MessaveViewExt::Between(row.source, "<m>", "</m>"), row.expected) << row.source;
    }
}

TEST(MessageMarkup, PartsInAnyOrderMissingPartsAndEscapedText) {
    // The value line puts the description before the name, so this room reads "Tien Len - Lucky".
    const std::string room =
        R"(<roomitem>{"RoomID":"r1","Name":"Lucky","Description":"Tien Len","RoomType":5}</roomitem>)";
    struct Row {
        std::string text;
        std::string title, message, value;
        bool coin;
        // Compared with whether a room came back at all, not with its contents.
        bool linksRoom;
    };
    // The tag is spelled "tittle" in the message format, so a title is found under that spelling
    // only. Without a message part, the whole text becomes the body, tags included and escaped,
    // and the title stays empty. A room needs valid JSON but not every field: the last row has no
    // RoomID and still gives a link. An amount of twenty nines does not fit in 64 bits and counts
    // as a bad coin.
    const Row rows[] = {
        {"Plain text", "", "Plain text", "", false, false},
        {"<tittle>T</tittle>no message part", "", "&lt;tittle&gt;T&lt;/tittle&gt;no message part",
         "", false, false},
        {"<message>M</message><tittle>T</tittle>", "T", "M", "", false, false},
        {"<coin>1234567</coin><message>M</message><tittle>CHECK COIN</tittle>", "CHECK COIN", "M",
         "<color=yellow>1,234,567</color>", true, false},
        {"<tittle>T</tittle><message>M</message><coin> -42 </coin>" + room, "T", "M",
         "<color=yellow>-42</color>", true, false},  // a coin part wins over the room
        {"<tittle>T</tittle><message>M</message><coin>12x</coin>" + room, "T", "M", "", false,
         false},  // a bad coin shows no amount and no room
        {"<tittle>T</tittle><message>M</message><coin>99999999999999999999</coin>", "T", "M", "",
         false, false},
        {"<tittle>Join Room</tittle><message> </message>" + room, "Join Room", " ",
         "Tien Len - Lucky", false, true},
        {"<message>M</message><roomitem>not json</roomitem>", "", "M", "", false, false},
        {"<message><b>x</b></message><tittle><color=red>t</color></tittle>",
         "&lt;color=red&gt;t&lt;/color&gt;", "&lt;b&gt;x&lt;/b&gt;", "", false, false},
        {R"(<message>M</message><roomitem>{"Name":"<i>n</i>","Description":"&d"}</roomitem>)", "",
         "M", "&amp;d - &lt;i&gt;n&lt;/i&gt;", false, true},
    };
    for (const auto& row : rows) {
        const MessageContent shown = MessageContent::Read(row.text);
        EXPECT_EQ(shown.title, row.title) << row.text;
        EXPECT_EQ(shown.message, row.message) << row.text;
        EXPECT_EQ(shown.value, row.value) << row.text;
        EXPECT_EQ(shown.showCoin, row.coin) << row.text;
        EXPECT_EQ(shown.room.has_value(), row.linksRoom) << row.text;
    }
}

TEST(MessageMarkup, EscapedPartsAreDecodedOnceAndTheRoomJsonCannotOpenASecondLink) {
    // Parts as the room framework writes them: each text escaped inside its tags.
    const auto part = [](const char* tag, const std::string& text) {
        // The tags stay as they are and only the text is escaped: "a<b" in a message part becomes
        // "<message>a&lt;b</message>". A closing tag inside the text can therefore not end the
        // part early.
        return "<" + std::string(tag) + ">" + ui::escapeRichText(text) + "</" + tag + ">";
    };
    // The description is inserted as it stands, so quotes in it must already carry a backslash for
    // the JSON to be valid.
    const auto roomJson = [](const std::string& description) {
        return R"({"RoomID":"r1","Name":"Lucky","Description":")" + description +
               R"(","RoomType":5})";
    };
    struct Row {
        std::string text;
        std::string message;
        std::string value;
        std::string description;  // empty: no room link
    };
    // In the last row "&lt;" is sent as "&amp;lt;", decoded once back to "&lt;", and escaped for
    // display to "&amp;lt;" again. Decoding twice would turn it into a real "<". The room keeps
    // the decoded description, while the value line shows the escaped one.
    const Row rows[] = {
        {part("message", " ") + part("roomitem", roomJson("a<b & c>d")), " ",
         "a&lt;b &amp; c&gt;d - Lucky", "a<b & c>d"},
        {part("message", " ") +
             part("roomitem", roomJson(R"(</roomitem><roomitem>{\"RoomID\":\"evil\"})")),
         " ", "&lt;/roomitem&gt;&lt;roomitem&gt;{\"RoomID\":\"evil\"} - Lucky",
         R"(</roomitem><roomitem>{"RoomID":"evil"})"},
        {part("message", "</message><roomitem>" + roomJson("x") + "</roomitem>"),
         "&lt;/message&gt;&lt;roomitem&gt;" + ui::escapeRichText(roomJson("x")) +
             "&lt;/roomitem&gt;",
         "", ""},  // a message cannot carry a room link of its own
        {part("message", "Up <b> & &lt;") + part("tittle", "T&C"), "Up &lt;b&gt; &amp; &amp;lt;",
         "", ""},  // escaped once on the way in, once on the way out
    };
    for (const auto& row : rows) {
        // Adds the row's text to every failure below, since the checks carry no message of their
        // own.
        SCOPED_TRACE(row.text);
        const MessageContent shown = MessageContent::Read(row.text);
        EXPECT_EQ(shown.message, row.message);
        EXPECT_EQ(shown.value, row.value);
        ASSERT_EQ(shown.room.has_value(), !row.description.empty());
        if (shown.room) {
            EXPECT_EQ(shown.room->RoomID, "r1");
            EXPECT_EQ(shown.room->RoomType, 5);
            EXPECT_EQ(shown.room->Description, row.description);
        }
    }
    // The title goes through the same decoding and escaping as the body.
    EXPECT_EQ(MessageContent::Read(part("message", "M") + part("tittle", "T&C <b>")).title,
              "T&amp;C &lt;b&gt;");
}

TEST(MessageMarkup, APrivateRoomsKeyNeverReachesTheLog) {
    std::string logged;
    // Collects each line logged while the message is read.
    log::setSink([&](log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
    const auto shown = MessageContent::Read(
        R"(<message>Join</message><roomitem>{"RoomID":"r7","Key":"k-9f2c","RoomType":5}</roomitem>)");
    // The sink refers to a local string, so it is removed before the assertion below can leave the
    // test early.
    log::setSink({});
    ASSERT_TRUE(shown.room);
    EXPECT_EQ(shown.room->Key, "k-9f2c") << "the link keeps the key";
    EXPECT_EQ(logged.find("k-9f2c"), std::string::npos) << logged;
    // The room id has to appear in the log. Without this check the one above would also pass if
    // nothing had been logged.
    EXPECT_NE(logged.find("r7"), std::string::npos) << logged;
}

TEST(MessageMarkup, CoinAmountsReadAsSigned64BitWholeNumbers) {
    struct Row {
        const char* text;
        std::optional<std::int64_t> value;
    };
    // Spaces around the number and a single sign are accepted; a second sign, a fraction or a
    // space between digits is not. The lowest value has a magnitude one above INT64_MAX, so it
    // can't be read as a positive number and then negated. The same digits without the minus sign
    // are out of range, and an empty text is no amount rather than zero.
    const Row rows[] = {
        {"0", 0},
        {" +7 ", 7},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
        {"1.5", std::nullopt},
        {"+-1", std::nullopt},
        {"", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(MessageContent::ParseCoin(row.text), row.value) << row.text;
    }
}

}  // namespace
}  // namespace quorva::lobby
