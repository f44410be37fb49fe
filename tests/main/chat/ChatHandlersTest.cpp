/*
 * Feeds server events and chat requests into the dispatchers and checks the chat lists, message
 * boxes, open rooms and log that result. Lobby binds each handler to its event code, so a dispatch
 * on that code runs the handler as a server push would. Public lines go into the lobby chat model
 * and also out as PUBLIC_MESSAGE, which the fixture records. Parameters travel in tables under
 * numeric keys: 35 holds the JSON of a chat line or a room, 46 a notice's text and 44 a server
 * kind.
 */
#include <gtest/gtest.h>

#include "main/chat/ChatRows.h"
#include "main/chat/GlobalChatHandler.h"
#include "main/chat/ServerNoticeHandlers.h"
#include "platform/net/Value.h"
#include "platform/ui/RichText.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::main::testing {
namespace {

using common::testing::line;
using common::testing::pushed;
using common::testing::reply;
using common::testing::roomItem;
using common::testing::Rooms;
using common::testing::user;
using net::ParameterTable;
using net::Value;

// The main context with the chat and notice handlers, the lobby chat and,
// unless a test drops it, the friends module's list.
struct Lobby : Rooms {
    std::shared_ptr<common::GlobalChatModel> chat;
    std::shared_ptr<common::testing::FakeFriends> friends =
        std::make_shared<common::testing::FakeFriends>();
    std::vector<common::MessageItem> boxes;
    std::vector<protocol::ChatItem> publicLines;

    Lobby() {
        // The rooms opened later get the global chat's 38 from the setup.
        InstallChatRows(*s.setup);
        auto& main = *s.main.Context();
        chat = main.injector().make<common::GlobalChatModel>();
        main.injector().bindCrossContextValue<common::IGlobalChatModel>(chat);
        main.injector().bindCrossContextValue<common::IFriendListModel>(friends);
        // Lets the event cross into the open rooms' contexts, which is how a public line gets into
        // a room's own list.
        main.bridge().bind(common::MessageEvent::PUBLIC_MESSAGE);
        auto& c = main.commandBinder();
        // The code serves both ways: a chat line dispatched on 38 is sent to the server, and the
        // server's reply comes back on 38.
        c.bind<GlobalChatHandler>(38);
        c.bind<GlobalChatEventHandler>(GlobalChatEventHandler::CODE);
        c.bind<InviteGlobalEventHandler>(InviteGlobalEventHandler::CODE);
        c.bind<MessageEventHandler>(53);
        c.bind<SubServerDisconnectedEventHandler>(42);
        auto& d = s.main.Dispatcher();
        d.addListener(common::MessageEvent::MESSAGE,
                      [this](const common::MessageItem& box) { boxes.push_back(box); });
        d.addListener(common::MessageEvent::PUBLIC_MESSAGE,
                      [this](const protocol::ChatItem& line) { publicLines.push_back(line); });
        note(s.main, "quick_message");
    }
    // Goes through JSON as a real push does, so the handler's decoding is tested too.
    void globalLine(const protocol::ChatItem& item) {
        s.main.Dispatcher().dispatch(GlobalChatEventHandler::CODE,
                                     pushed(212, {{35, Value(json::write(item))}}));
    }
    std::vector<std::string> lobbyTexts() const {
        std::vector<std::string> texts;
        for (const auto& l : chat->ChatMsgList()) {
            texts.push_back(l.Text.value_or(""));
        }
        return texts;
    }
};

// Returns what lies between the first opening mark and the first closing mark after it: for "[x]"
// the marks are found at 0 and 2, which leaves 2 - 0 - 1 = 1 character, "x". A missing mark gives
// an empty string, the same result as marks with nothing between them.
std::string between(const std::string& text, const std::string& open, const std::string& close) {
    const auto start = text.find(open);
    const auto end = text.find(close, start);
    if (start == std::string::npos || end == std::string::npos) {
        return {};
    }
    return text.substr(start + open.size(), end - start - open.size());
}

// Moves on by one character after each match, so overlapping ones count as well: "aa" occurs twice
// in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

TEST(GlobalChatEvent, ClearCommandsComeOnlyFromOperatorsAndAdministrators) {
    struct Row {
        const char* name;
        const char* role;
        const char* text;
        std::vector<std::string> lobby;
        std::size_t roomLines;  // untouched: help line, "hello" and "before"
        bool publicLine;
    };
    // A command needs both the role and the exact text, so "!clear now" from an operator is an
    // ordinary line. An operator's !clear empties only the lobby list and the room keeps its 3
    // lines; an administrator's !clearall also goes out as a public line and leaves the room with
    // 1. A plain user's !clear is just a fourth line in the room.
    const Row rows[] = {
        {"operator !clear", "operator", "!clear", {"Messages Cleared!"}, 3, false},
        {"admin !clearall", "admin", "!clearall", {"Messages Cleared!"}, 1, true},
        {"plain user !clear", "user", "!clear", {"!clear", "before"}, 4, true},
        {"operator, other text", "operator", "!clear now", {"!clear now", "before"}, 4, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Lobby t;
        auto& room = t.openRoom(roomItem("R1", 5));
        Rooms::get<common::IRoomChatModel>(room)->AddNewChat(line("hello"));
        t.globalLine(line("before", user("x", "X"), protocol::ChatTypeCode::Public));
        // The "before" line was public too; dropping it here leaves just the outcome of the row's
        // own line.
        t.publicLines.clear();
        t.globalLine(line(row.text, user("op", "Op", row.role), protocol::ChatTypeCode::Public));
        EXPECT_EQ(t.lobbyTexts(), row.lobby);
        // Holds for the "Messages Cleared!" line as well: it carries the sender of the command.
        EXPECT_EQ(t.chat->ChatMsgList().front().SenderUserItem->UserKey, "op");
        EXPECT_EQ(Rooms::get<common::IRoomChatModel>(room)->ChatMsgList().size(), row.roomLines);
        EXPECT_EQ(t.publicLines.size(), row.publicLine ? 1u : 0u);
    }
}

TEST(GlobalChatEvent, KeepsTheTwentyNewestBeforeEachLine) {
    struct Row {
        int lines;
        std::size_t kept;
    };
    // The list is cut to 20 before a line is added, so it can hold 21. At the 22nd line the 21
    // present are cut to 20, the new one is added, and 21 remain.
    for (const Row row : {Row{20, 20}, Row{21, 21}, Row{22, 21}, Row{30, 21}}) {
        SCOPED_TRACE(row.lines);
        Lobby t;
        for (int i = 1; i <= row.lines; ++i) {
            t.globalLine(
                line("l" + std::to_string(i), user("x", "X"), protocol::ChatTypeCode::Public));
        }
        ASSERT_EQ(t.chat->ChatMsgList().size(), row.kept);
        EXPECT_EQ(t.lobbyTexts().front(), "l" + std::to_string(row.lines));
        EXPECT_TRUE(t.chat->ChatMsgList().front().UpdateAt.has_value());
    }
}

TEST(GlobalChatEvent, LinesAreTakenOnlyWhenReadyAndPrivateOnesFromBlockedSendersDropped) {
    struct Row {
        const char* name;
        common::MainStates state;
        bool friendsLoaded;
        protocol::ChatTypeCode type;
        bool shown;
    };
    // Blocking applies to private lines alone, while during login even a public line is dropped.
    const Row rows[] = {
        {"public from a blocked sender", common::MainStates::ready, true,
         protocol::ChatTypeCode::Public, true},
        {"private from a blocked sender", common::MainStates::ready, true,
         protocol::ChatTypeCode::Private, false},
        // Without the friends module nobody is blocked; the lobby chat still works.
        {"public, friends module not loaded", common::MainStates::ready, false,
         protocol::ChatTypeCode::Public, true},
        {"private, friends module not loaded", common::MainStates::ready, false,
         protocol::ChatTypeCode::Private, true},
        {"while logging in", common::MainStates::login_waiting, true,
         protocol::ChatTypeCode::Public, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Lobby t;
        // Blocking goes by the user key "bad", not by the display name "Bad".
        t.friends->blocked = {"bad"};
        t.machine->setState(row.state);
        if (!row.friendsLoaded) {
            t.s.main.Context()->injector().unbindCrossContext<common::IFriendListModel>();
        }
        t.globalLine(line("hi", user("bad", "Bad"), row.type));
        EXPECT_EQ(t.chat->ChatMsgList().size(), row.shown ? 1u : 0u);
        EXPECT_EQ(t.publicLines.size(), row.shown ? 1u : 0u);
    }
}

TEST(GlobalChatHandler, SendsToTheMainServerFromAnyContextAndToastsARefusal) {
    Lobby t;
    auto& room = t.openRoom(roomItem("R1", 5));
    // Dispatched in the room's context, not the main one; the request must still name MainModule.
    room.Dispatcher().dispatch(38, line("!hello"));
    const auto* sent = t.server->last(38);
    ASSERT_NE(sent, nullptr);
    // Here 42 is a parameter key and has nothing to do with event code 42, which reports a lost
    // sub server.
    EXPECT_EQ(sent->text(42), "MainModule");
    EXPECT_EQ(json::decode<protocol::ChatItem>(*sent->text(73))->Text, "!hello");
    t.s.main.Dispatcher().dispatch(38, reply(38, {}, 5, "Gem Players Only."));
    EXPECT_TRUE(t.heardEntry("MainModule:quick_message=Gem Players Only."));
}

TEST(ServerNotices, InvitationAndNoticeTextsCannotAddMarkUpOfTheirOwn) {
    Lobby t;
    auto room = roomItem("R9", 5);
    // Closes the room element early and opens a second one; inserted unescaped, it would make the
    // invitation carry two rooms.
    room.Description = "</roomitem><roomitem>{\"RoomID\":\"evil\"}";
    const std::string roomJson = json::write(room);
    t.s.main.Dispatcher().dispatch(213, pushed(213, {{35, Value(roomJson)}}));
    ASSERT_EQ(t.boxes.size(), 1u);
    const std::string& invite = t.boxes[0].Message;
    EXPECT_EQ(between(invite, "<tittle>", "</tittle>"), "Join Room");
    // The single space shows that the element is there, since between gives an empty string for a
    // missing one.
    EXPECT_EQ(between(invite, "<message>", "</message>"), " ");
    EXPECT_EQ(occurrences(invite, "<roomitem>"), 1u);
    EXPECT_EQ(ui::stripRichText(between(invite, "<roomitem>", "</roomitem>")), roomJson)
        << "the room's JSON survives byte for byte";

    // A notice must not be able to pass for an invitation, so its tag has to arrive as plain text.
    t.s.main.Dispatcher().dispatch(53, pushed(53, {{46, Value("Up <roomitem>{}</roomitem>")}}));
    ASSERT_EQ(t.boxes.size(), 2u);
    EXPECT_EQ(occurrences(t.boxes[1].Message, "<roomitem>"), 0u);
    EXPECT_EQ(ui::stripRichText(between(t.boxes[1].Message, "<message>", "</message>")),
              "Up <roomitem>{}</roomitem>");
}

TEST(ServerNotices, ANoticeWhoseTextIsANumberIsShownNotDropped) {
    Lobby t;
    t.s.main.Dispatcher().dispatch(53, pushed(53, {{46, Value(std::int32_t{7})}}));
    ASSERT_EQ(t.boxes.size(), 1u);
    EXPECT_EQ(ui::stripRichText(between(t.boxes[0].Message, "<message>", "</message>")), "7");
}

TEST(ServerNotices, SubServerDownClosesTheRoomsOfThatKindOnly) {
    // The kind may come as either integer width, and both must match the rooms' type 4.
    for (const Value& kind : {Value(std::int32_t{4}), Value(std::uint8_t{4})}) {
        Lobby t;
        t.openRoom(roomItem("D1", 4));
        t.openRoom(roomItem("D2", 4));
        t.openRoom(roomItem("T1", 5));
        t.module("RoomListModule");
        t.s.main.Dispatcher().dispatch(42, pushed(42, {{44, kind}}));
        // Gives the closing a frame to take effect before the rooms are looked up.
        t.s.frame();
        EXPECT_FALSE(t.registered("D1"));
        EXPECT_FALSE(t.registered("D2"));
        EXPECT_TRUE(t.registered("T1"));
        EXPECT_TRUE(t.registered("RoomListModule"));
        EXPECT_TRUE(t.registered("MainModule"));
    }
}

TEST(ServerNotices, MalformedEventsAreLoggedAndDropped) {
    struct Row {
        const char* name;
        std::int32_t code;
        ParameterTable parameters;
    };
    // The text "4" is refused as a server kind although the number 4 is taken in both widths, so
    // D1, a room of that kind, has to stay open.
    const Row rows[] = {
        {"chat line not JSON", 212, {{35, Value("{")}}},
        {"chat line missing", 212, {}},
        {"invitation missing", 213, {}},
        {"invitation not a room", 213, {{35, Value("[1]")}}},
        {"notice without text", 53, {}},
        {"server kind missing", 42, {}},
        {"server kind as text", 42, {{44, Value("4")}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Lobby t;
        t.openRoom(roomItem("D1", 4));
        // Made after the room is opened, so that errors from the setup are not counted as the
        // event's.
        common::testing::Logged logged;
        t.s.main.Dispatcher().dispatch(row.code,
                                       pushed(static_cast<std::uint8_t>(row.code), row.parameters));
        t.s.frame();
        EXPECT_TRUE(logged.has(log::Level::Error, "dropped"));
        EXPECT_FALSE(logged.has(log::Level::Error, "failed"));
        EXPECT_TRUE(t.boxes.empty());
        EXPECT_TRUE(t.chat->ChatMsgList().empty());
        EXPECT_TRUE(t.registered("D1"));
    }
}

}  // namespace
}  // namespace quorva::main::testing
