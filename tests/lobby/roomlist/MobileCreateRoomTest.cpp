/*
 * Exercises the phone form for creating a room, from typed input to the request the fake server
 * receives. Form puts a user and a room list in place and opens the screen; the tests then type,
 * choose and click through the driver and read the view's fields or the server's recorded
 * requests. The game and the number of levels come from the room list or from the form's own
 * drop-down, so several tests change the list and dispatch roomlist_update to make the form
 * follow. Requests are told apart by their code: 60 creates, 61 closes one room, 62 closes all
 * rooms of a game.
 */
#include <gtest/gtest.h>

#include "tests/lobby/roomlist/RoomScreensFixture.h"

namespace quorva::lobby::testing {
namespace {

constexpr const char* kForm = "CreateRoomPrefab";

// The phone create form over rooms of one game (none: an empty list).
struct Form : RoomScreens {
    // The user is stored before the form opens, so the role is there when the operator buttons are
    // set up. An empty role leaves the main user as it was; no type gives an empty room list, and
    // so a form without a game.
    explicit Form(std::optional<std::int32_t> type = 4, std::string role = {}) {
        if (!role.empty()) {
            mainUser->UserItem(
                std::make_shared<protocol::UserItem>(common::testing::user("me", "Me", role)));
        }
        std::vector<protocol::RoomItem> list;
        if (type) {
            auto r = named("R7", "Seven", *type);
            list.push_back(r);
        }
        open(list, kForm);
    }
    std::string path(const std::string& element) const { return at(kForm, "Panel/" + element); }
    void fill(const std::string& name, const std::string& description, const std::string& key) {
        driver.type(path("TxtRoomName"), name);
        driver.type(path("TxtDescription"), description);
        driver.type(path("TxtPassword"), key);
    }
    // Needs an open form, since form() is null once the screen is removed.
    std::string error() { return form()->ErrorText->text(); }
};

// An empty error marks a valid row. Names of 2 and 31 letters fail and 30 pass; an empty
// description or key is allowed, but a filled one must obey the same rule. "Phòng đẹp" shows that
// accented letters count as letters.
TEST(CreateForm, ValidationInOrderAndTheRequestThatFollows) {
    const std::string name = "Room Name only have 3-30 charater, no specity charater!";
    const std::string description = "Desciption only have 3-30 charater, no specity charater!";
    const std::string key = "Password only have 3-30 charater, no specity charater!";
    struct Row {
        const char* label;
        std::string room, about, pass;
        // Index into the level drop-down, counted from 0, so option 1 is level 2; -1 leaves it
        // untouched, which is sent as level 1.
        int levelOption;
        std::string error;
        // Set exactly when a key was typed. This and the level are compared only in rows without
        // an error.
        bool isPrivate;
        std::int32_t level;
    };
    const Row rows[] = {
        {"two letters", "ab", "", "", -1, name, false, 0},
        {"thirty-one letters", std::string(31, 'a'), "", "", -1, name, false, 0},
        {"an exclamation mark", "Room one!", "", "", -1, name, false, 0},
        {"description of two", "Room one", "ab", "", -1, description, false, 0},
        {"key with a sign", "Room one", "", "p@ss", -1, key, false, 0},
        {"letters, blanks and a digit; untouched level", "Room 2 ab", "", "", -1, "", false, 1},
        {"thirty letters and a key; second level", std::string(30, 'z'), "Good room", "abc", 1, "",
         true, 2},
        {"letters of another script", "Phòng đẹp", "", "", -1, "", false, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        Form t;
        t.fill(row.room, row.about, row.pass);
        if (row.levelOption >= 0) {
            ASSERT_TRUE(t.driver.choose(t.path("DdListLevel"), row.levelOption));
        }
        ASSERT_TRUE(t.driver.click(t.path("BtnCreateRoom")));
        EXPECT_EQ(t.server->count(60), row.error.empty() ? 1 : 0);
        EXPECT_EQ(t.error(), row.error);
        // A refused form has sent no request, so there is nothing to decode.
        if (!row.error.empty()) {
            continue;
        }
        // The first 60 is the request's code, the second the parameter that holds the room as
        // JSON.
        const auto room = json::decode<protocol::RoomItem>(*t.server->last(60)->text(60));
        ASSERT_TRUE(room);
        EXPECT_EQ(room->Name, row.room);
        EXPECT_EQ(room->IsPrivate, row.isPrivate);
        EXPECT_EQ(room->Level, row.level);
        // No row chooses a game: 4 is the type of the one listed room that Form sets up by
        // default.
        EXPECT_EQ(room->RoomType, 4);
        EXPECT_NE(t.form(), nullptr) << "the form stays open";
    }
}

// Without rooms and without a choice the form refuses to send. Choosing option 2 then gives type
// 5, and the same form can be submitted without being filled in again.
TEST(CreateForm, TheGameComesFromTheRoomsOrTheChoiceAndNeverZero) {
    Form none(std::nullopt);
    none.fill("Room one", "", "");
    ASSERT_TRUE(none.driver.click(none.path("BtnCreateRoom")));
    EXPECT_EQ(none.server->count(60), 0);
    EXPECT_EQ(none.error(), MobileCreateRoomView::NO_GAME);

    ASSERT_TRUE(none.driver.choose(none.path("DdListGame"), 2));
    ASSERT_TRUE(none.driver.click(none.path("BtnCreateRoom")));
    ASSERT_EQ(none.server->count(60), 1);
    EXPECT_EQ(json::decode<protocol::RoomItem>(*none.server->last(60)->text(60))->RoomType, 5);

    Form listed(5);
    EXPECT_EQ(listed.form()->Gametype, 5);
    listed.rooms()->RoomList({named("V", "V", 8)});
    // The form takes the new game from the list on this event.
    listed.d().dispatch("roomlist_update");
    EXPECT_EQ(listed.form()->Gametype, 8);
}

// Types 4 and 7 offer three levels, 5 and 8 offer four; the fourth is option 3, as options count
// from 0.
TEST(CreateForm, LevelOptionsFollowTheGame) {
    for (const auto& [type, count] :
         std::vector<std::pair<std::int32_t, int>>{{4, 3}, {7, 3}, {5, 4}, {8, 4}}) {
        Form t(type);
        EXPECT_EQ(t.form()->DdListLevel->optionCount(), count) << type;
        if (count == 4) {
            EXPECT_EQ(t.form()->DdListLevel->options()[3], "Level 4");
        }
    }
    // Goes from four options to three, so a level left over from the earlier game would show up
    // here.
    Form t(5);
    t.rooms()->RoomList({named("D", "D", 4)});
    t.d().dispatch("roomlist_update");
    EXPECT_EQ(t.form()->DdListLevel->optionCount(), 3) << "back to three for dice";
}

TEST(CreateForm, ClearEmptiesTheFormAndCloseRemovesIt) {
    Form t;
    t.fill("Room one", "Good room", "abc");
    t.form()->ErrorText->setText("old");
    ASSERT_TRUE(t.driver.choose(t.path("DdListLevel"), 2));
    ASSERT_TRUE(t.driver.click(t.path("BtnCancel")));
    // Refers into the open form and must not be used after BtnClose, which removes it.
    auto& f = *t.form();
    EXPECT_EQ(f.TxtRoomName->text(), "");
    EXPECT_EQ(f.TxtPassword->text(), "");
    EXPECT_EQ(f.ErrorText->text(), "");
    // -1 means no level chosen, while the drop-down itself falls back to showing option 0.
    EXPECT_EQ(f._LevelGame, -1);
    EXPECT_EQ(f.DdListLevel->value(), 0);
    ASSERT_TRUE(t.driver.click(t.path("BtnClose")));
    t.s.frame();
    EXPECT_EQ(t.form(), nullptr);
}

// The buttons depend on the role alone. Closing all rooms needs a game picked in the drop-down:
// the listed room of type 4 doesn't count as a choice, and option 1 sends type 7.
TEST(CreateForm, OperatorActionsOnlyForOperatorsAndTheySendTheirRequests) {
    for (const auto& [role, shown] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"guest", false}, {"operator", true}, {"admin", true}}) {
        Form t(4, role);
        EXPECT_EQ(t.form()->BtnCloseRoom->gameObject().activeSelf(), shown) << role;
        EXPECT_EQ(t.form()->BtnCloseAllRoom->gameObject().activeSelf(), shown) << role;
    }
    Form t(4, "admin");
    ASSERT_TRUE(t.driver.click(t.path("BtnCloseAllRoom")));
    EXPECT_EQ(t.server->count(62), 0) << "no game chosen";
    ASSERT_TRUE(t.driver.choose(t.path("DdListGame"), 1));
    ASSERT_TRUE(t.driver.click(t.path("BtnCloseAllRoom")));
    ASSERT_EQ(t.server->count(62), 1);
    EXPECT_EQ(t.server->last(62)->integer(0), 7);

    ASSERT_TRUE(t.driver.click(t.path("BtnCloseRoom")));
    EXPECT_EQ(t.server->count(61), 0) << "the form's room has no id";
    // Closing one room uses the id and type in _data, so 4 is sent although the drop-down still
    // stands at 7.
    t.form()->_data.RoomID = std::string("R7");
    t.form()->_data.RoomType = 4;
    ASSERT_TRUE(t.driver.click(t.path("BtnCloseRoom")));
    ASSERT_EQ(t.server->count(61), 1);
    EXPECT_EQ(t.server->last(61)->text(64), "R7");
    EXPECT_EQ(t.server->last(61)->integer(0), 4);
}

TEST(CreateForm, ErrorMessagesShowWithTheErrorSound) {
    Form t;
    // Removes the sounds of opening, as the complete list is compared below.
    t.sounds->played.clear();
    t.d().dispatch("error_message", std::string("Name taken"));
    EXPECT_EQ(t.error(), "Name taken");
    EXPECT_EQ(t.sounds->played, std::vector<std::string>{"bao_loi"});
    // A payload that is not text empties the message instead of keeping the old one.
    t.d().dispatch("error_message", 3);
    EXPECT_EQ(t.error(), "");
}

}  // namespace
}  // namespace quorva::lobby::testing
