/*
 * Exercises the room models in memory, without a server or screens: what the chat list keeps and
 * who may clear it, how keys decide changes to the user list, and which events the state machine
 * sends. The models take their collaborators as plain fields, userList and dispatcher, so a test
 * sets these before the calls that depend on them. Outcomes are read from the model's own lists or
 * from a vector that listeners fill, where the order of entries is checked as well as their
 * content.
 */
#include <gtest/gtest.h>

#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::common::testing {
namespace {

// A line without text reads as an empty string, so the comparisons below need no check for a
// missing value.
std::string textOf(const protocol::ChatItem& item) {
    return item.Text.value_or("");
}

TEST(RoomChatModel, KeepsTwentyNewestOnceItHoldsMoreThanThirty) {
    struct Row {
        int adds;
        std::size_t lines;
    };
    // A fresh room chat holds its help line.
    for (const Row row : {Row{0, 1}, Row{29, 30}, Row{30, 31}, Row{31, 21}, Row{32, 22}}) {
        SCOPED_TRACE(row.adds);
        RoomChatModel model;
        for (int i = 1; i <= row.adds; ++i) {
            model.AddNewChat(line("line " + std::to_string(i)));
        }
        // With 31 adds the list already holds 31 lines, help line included, when the last one
        // arrives; it is cut to 20 and the new line makes 21. With 30 adds it held exactly 30
        // before the last one, so nothing is cut.
        ASSERT_EQ(model.ChatMsgList().size(), row.lines);
        // The newest line sits at the front. Without adds the front is the help line, which has no
        // number to compare.
        if (row.adds > 0) {
            EXPECT_EQ(textOf(model.ChatMsgList().front()), "line " + std::to_string(row.adds));
        }
    }
}

TEST(RoomChatModel, ClearIsHonouredOnlyFromASenderTheServerVouchesFor) {
    struct Row {
        const char* name;
        std::optional<protocol::UserItem> sender;  // as the line carries it
        const char* listedRole;                    // the room user list's role; null: not listed
        ChatOrigin origin;
        const char* text;
        bool clears;
    };
    // For a room line the role comes from the user list, looked up by the sender's key: the third
    // row claims operator in the line but is listed as a plain user, so nothing is cleared. The
    // lobby rows have no list entry, and there the role carried by the line decides.
    const Row rows[] = {
        {"listed operator", user("op", "Op", "operator"), "operator", ChatOrigin::Room, "clear",
         true},
        {"listed admin", user("ad", "Ad", "admin"), "admin", ChatOrigin::Room, "clear", true},
        {"roles written into the line", user("op", "Op", "operator"), "user", ChatOrigin::Room,
         "clear", false},
        {"sender not in the room", user("op", "Op", "admin"), nullptr, ChatOrigin::Room, "clear",
         false},
        {"capital C", user("op", "Op", "operator"), "operator", ChatOrigin::Room, "Clear", false},
        {"plain user", user("u", "U"), "user", ChatOrigin::Room, "clear", false},
        {"no sender", std::nullopt, nullptr, ChatOrigin::Room, "clear", false},
        {"lobby relay from an operator", user("op", "Op", "operator"), nullptr, ChatOrigin::Lobby,
         "clear", true},
        {"lobby relay from a plain user", user("u", "U"), nullptr, ChatOrigin::Lobby, "clear",
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto list = std::make_shared<RoomUserListModel>();
        // The sender is dereferenced here, so a row that gives a listed role must also give a
        // sender.
        if (row.listedRole != nullptr) {
            list->ADD(user(*row.sender->UserKey, "Listed", row.listedRole));
        }
        RoomChatModel model;
        model.userList = list;
        model.AddNewChat(line("hello"));
        const auto& stored = model.AddNewChat(line(row.text, row.sender), row.origin);
        // Clearing removes the help line and the greeting too and leaves the notice as the single
        // line. Otherwise the help line, "hello" and the row's own text make three.
        if (row.clears) {
            ASSERT_EQ(model.ChatMsgList().size(), 1u);
            EXPECT_EQ(textOf(stored), "Messages Cleared!");
        } else {
            EXPECT_EQ(model.ChatMsgList().size(), 3u);
            EXPECT_EQ(textOf(stored), row.text);
        }
    }
}

TEST(RoomUserListModel, KeysDecideWhatIsAddedReplacedAndRemoved) {
    auto dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::vector<std::string> events;
    for (auto name : {RoomUserListModel::ROOM_USER_ADD, RoomUserListModel::ROOM_USER_UPDATE,
                      RoomUserListModel::ROOM_USER_REMOVE}) {
        // The name is captured by value because the loop variable is gone by the time the listener
        // runs.
        dispatcher->addListener(name, [&events, name](const protocol::UserItem& user) {
            events.push_back(std::string(name.name()) + ":" + user.UserName.value_or(""));
        });
    }
    RoomUserListModel model;
    model.dispatcher = dispatcher;
    model.ADD(user("a", "Ann"));
    // Adding a key that is already listed keeps the first user and sends no event.
    model.ADD(user("a", "Other"));
    // An update does not insert an unknown key: Bob causes no event and the count stays at 1.
    model.UPDATE_USER(user("b", "Bob"));
    model.UPDATE_USER(user("a", "Anna"));
    // A removal is announced with the user it was given, even if that key was not in the list.
    model.REMOVE(user("z", "Nobody"));
    EXPECT_EQ(model.UserCount(), 1);
    EXPECT_EQ(model.GetUserItem("a")->UserName, "Anna");
    EXPECT_EQ(model.GetUserItem("A"), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"room_user_add:Ann", "room_user_update:Anna",
                                                "room_user_remove:Nobody"}));
}

TEST(RoomStateMachine, ChatLeavesOnlyWhileJoinedAndNeverRepeatsTheJoinedCommand) {
    auto dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::vector<std::string> heard;
    for (auto key :
         {ioc::EventKeyView("room_state_joined"), ioc::EventKeyView(76), ioc::EventKeyView(38),
          ioc::EventKeyView("room_state_error"), ioc::EventKeyView("room_state_waiting")}) {
        dispatcher->addListener(key, [&heard, key] { heard.push_back(key.toString()); });
    }
    RoomStateMachine machine;
    machine.dispatcher = dispatcher;
    // Sent before the room is joined, this line is dropped, so no 76 comes ahead of the state
    // events in the expected list.
    machine.Chat(line("early"));
    // The triggers follow the whole path to the joined state. Waiting and joined each dispatch
    // their own name on the way.
    for (auto t : {RoomTrigger::room_state_initialize, RoomTrigger::room_state_status,
                   RoomTrigger::room_state_waiting, RoomTrigger::room_state_status_success,
                   RoomTrigger::room_state_join, RoomTrigger::room_state_joining,
                   RoomTrigger::room_state_joined}) {
        machine.StateFire(t);
    }
    // Chat goes out as 76 and Chat_Public as 38. A second "room_state_joined" in the list would
    // mean that chatting had entered the joined state again.
    machine.Chat(line("room"));
    machine.Chat_Public(line("public"));
    EXPECT_EQ(machine.States().state(), RoomStates::room_joined);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"room_state_waiting", "room_state_joined", "76", "38"}));
    // Trigger 4 leads into room_error, whose entry dispatches its own name.
    RoomStateMachine other;
    // Both machines share the dispatcher and its listeners, so the earlier entries are cleared
    // before this one runs.
    other.dispatcher = dispatcher;
    heard.clear();
    for (auto t : {RoomTrigger::room_state_initialize, RoomTrigger::room_state_status,
                   RoomTrigger::room_state_waiting}) {
        other.StateFire(t);
    }
    other.StateFire(static_cast<RoomTrigger>(4));
    EXPECT_EQ(other.States().state(), RoomStates::room_error);
    EXPECT_EQ(heard, (std::vector<std::string>{"room_state_waiting", "room_state_error"}));
}

}  // namespace
}  // namespace quorva::common::testing
