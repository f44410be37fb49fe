/*
 * Feeds a room server events and replies and checks what it announces, which stage it ends in and
 * what its models and clock hold. The table tests use a fresh fixture for each row: the room is
 * staged, listening begins, one message goes in and the notes are compared in order. Listening
 * starts after staging, so that the set-up's own announcements stay out. The other tests follow
 * sequences, where the outcome depends on what came before: the host toggle, an event and a reply
 * arriving in either order, and events that come before any stage or cannot be read.
 */
#include <gtest/gtest.h>

#include "platform/net/Value.h"
#include "tests/videochat/VideoChatRoomFixture.h"

namespace quorva::videochat::testing {
namespace {

using common::testing::Logged;

// The room clock's own announcements tell its calls apart: a start names
// the seconds it counts from, a stop ends in clock_stop.
const std::initializer_list<std::string_view> kNoted = {
    "action_state_change", "clock_start",
    "clock_stop",          "quick_message",
    "room_user_update",    "Show_Gift_To_Singer",
    "user_update_credit",  "action_update_webcam_success",
    "WEBCAM_ITEM_UPDATE"};

// The events, each from a given stage: what the room hears, the clock's
// start time and the stage after.
TEST_F(VideoChatRoom, StageEventsDriveTheMachineTheClockAndTheModels) {
    struct Row {
        const char* name;
        std::int32_t server;  // stage state of the status reply before
        std::uint8_t code;
        net::ParameterTable params;
        std::vector<std::string> heard;
        // The seconds the clock counts from afterwards. staged leaves it at 25, so 25 in a row
        // means that the event did not restart the clock.
        std::int32_t startTime;
        const char* stage;
    };
    auto hand = [](const char* key, std::int32_t value) {
        net::ParameterTable p;
        auto u = common::testing::user(key, "Kim");
        u.RaiseDropHand = value;
        p.set(102, js(u));
        return p;
    };
    auto timer = [](std::int32_t limit, const char* text) {
        net::ParameterTable p;
        p.set(105, js(setting(limit, 1)));
        p.set(30, net::Value(text));
        return p;
    };
    // The user under key 102 decides whether the credit is taken over: with the player's key "me"
    // the 6000 reaches the user model, with "u-kai" no credit update is heard.
    auto stop = [](const char* key) {
        auto p = stageEvent(5);
        p.set(102, js(chatUser(key, 6000)));
        return p;
    };
    auto gift = [] {
        net::ParameterTable p;
        p.set(102, js(chatUser("u-mia", 10)));
        p.set(101, js(singer("u-kai", "Kai", 1200)));
        p.set(107, js(wire::VideoChatGiftItem{"Mia", protocol::VideoChatGiftCode::GiftType2}));
        return p;
    };
    auto mc = [] {
        net::ParameterTable p;
        p.set(105, js(wire::McItem{"Me", "me"}));
        return p;
    };
    net::ParameterTable webcam;
    webcam.set(101, js(singer("u-kai", "Kai")));
    // The same event can do more in one stage than in another: 167 updates the webcam item in both
    // of its rows, but announces action_update_webcam_success only in the row that is
    // broadcasting. In the first 166 row the server's text comes out with its angle brackets
    // escaped, so it reads as plain text.
    const Row rows[] = {
        {"160 after a broadcast", 4, 160, {}, {"action_state_change=waiting"}, 0, "waiting"},
        {"161 while waiting",
         1,
         161,
         stageEvent(10),
         {"WEBCAM_ITEM_UPDATE", "action_state_change=webcam_waiting", "clock_start=10"},
         10,
         "webcam_waiting"},
        {"162 while the clock runs",
         2,
         162,
         stageEvent(60),
         {"WEBCAM_ITEM_UPDATE", "action_state_change=webcam_start_success", "clock_start=60"},
         60,
         "webcam_start_success"},
        {"163 for another singer",
         3,
         163,
         stop("u-kai"),
         {"WEBCAM_ITEM_UPDATE", "action_state_change=webcam_stop_success", "clock_stop=0"},
         5,
         "webcam_stop_success"},
        {"163 for the player",
         3,
         163,
         stop("me"),
         {"WEBCAM_ITEM_UPDATE", "user_update_credit=6000",
          "action_state_change=webcam_stop_success", "clock_stop=0"},
         5,
         "webcam_stop_success"},
        {"164 for a user not in the room", 1, 164, hand("u-gone", 1), {}, 25, "waiting"},
        {"164 for a room user", 1, 164, hand("u-kim", 2), {"room_user_update"}, 25, "waiting"},
        {"165 for the player", 1, 165, mc(), {"room_user_update"}, 25, "waiting"},
        {"166 while waiting for a singer",
         2,
         166,
         timer(90, "<b>90</b> s"),
         {"quick_message=Time Limited Updated - &lt;b&gt;90&lt;/b&gt; s"},
         25,
         "webcam_waiting"},
        {"166 while broadcasting",
         3,
         166,
         timer(90, "x"),
         {"clock_start=90", "quick_message=Time Limited Updated - x"},
         90,
         "webcam_start_success"},
        {"167 outside a broadcast", 1, 167, webcam, {"WEBCAM_ITEM_UPDATE"}, 25, "waiting"},
        {"167 while broadcasting",
         3,
         167,
         webcam,
         {"WEBCAM_ITEM_UPDATE", "action_update_webcam_success"},
         25,
         "webcam_start_success"},
        {"168",
         3,
         168,
         gift(),
         {"WEBCAM_ITEM_UPDATE", "Show_Gift_To_Singer"},
         25,
         "webcam_start_success"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VideoChatRoomFixture fresh;
        // The list holds Kim and the player but not u-gone, which is what separates the two 164
        // rows; it also gives the 165 row a user to update.
        fresh.get<common::IRoomUserListModel>()->Users(
            {common::testing::user("u-kim", "Kim"), common::testing::user("me", "Me")});
        fresh.staged(row.server);
        // Here the clock is started by hand from 25, so that the new limit meets a running clock
        // and restarts it from 90; in the webcam_waiting row this step is left out and the start
        // time stays 25. Done before listen, this start stays out of the notes.
        if (row.code == 166 && row.server == 3) {
            fresh.clock()->Start(25);
        }
        fresh.listen(kNoted);
        fresh.push(row.code, row.params);
        std::erase(fresh.events, "clock_stop=0");  // a stop of a clock at rest is silent
        auto expected = row.heard;
        std::erase(expected, "clock_stop=0");
        // Order counts: for 162 the webcam item is updated first, then the stage changes, then the
        // clock starts, so a listener to the stage change comes after the item's update.
        EXPECT_EQ(fresh.events, expected);
        EXPECT_EQ(fresh.clock()->StartTime(), row.startTime);
        EXPECT_EQ(fresh.stage(), row.stage);
    }
}

TEST_F(VideoChatRoom, TheHostEventTogglesMembership) {
    auto users = get<common::IRoomUserListModel>();
    users->Users({common::testing::user("u-kai", "Kai")});
    staged(1);
    net::ParameterTable p;
    p.set(105, js(wire::McItem{"Kai", "u-kai"}));
    push(165, p);
    EXPECT_TRUE(get<IMCUserModel>()->IsMC("u-kai"));
    EXPECT_TRUE(users->GetUserItem("u-kai")->IsMc);
    // The event carries no on or off, so the very same data sent twice first makes Kai a host and
    // then ends it. Both the host model and the flag in the user list must follow.
    push(165, p);
    EXPECT_FALSE(get<IMCUserModel>()->IsMC("u-kai"));
    EXPECT_FALSE(users->GetUserItem("u-kai")->IsMc);
}

// Replies: what the room hears and the stage after.
TEST_F(VideoChatRoom, RepliesFollowTheirRules) {
    struct Row {
        const char* name;
        std::int32_t server;
        std::uint8_t code;
        std::int16_t rc;
        std::string debug;
        net::ParameterTable params;
        std::vector<std::string> heard;
        const char* stage;
        std::int64_t credit;
    };
    net::ParameterTable paid;
    // Also used by the refused 110 row, where the credit must stay 0: a refusal's data is not
    // taken over.
    paid.set(102, js(chatUser("me", 4200)));
    const std::string longText(300, 'x');
    const Row rows[] = {
        {"103 accepted",
         1,
         103,
         0,
         "",
         {},
         {"action_state_change=webcam_start_success"},
         "webcam_start_success",
         0},
        {"103 refused",
         1,
         103,
         1,
         "Somebody <i>else</i>",
         {},
         {"quick_message=Somebody &lt;i&gt;else&lt;/i&gt;", "action_state_change=error"},
         "error",
         0},
        {"103 refused, a long text",
         1,
         103,
         1,
         longText,
         {},
         {"quick_message=" + longText.substr(0, 200), "action_state_change=error"},
         "error",
         0},
        {"104 after 163", 4, 104, 0, "", {}, {"action_state_change=waiting"}, "waiting", 0},
        {"104 in a broadcast", 3, 104, 0, "", {}, {}, "webcam_start_success", 0},
        {"110 accepted",
         3,
         110,
         0,
         "",
         paid,
         {"user_update_credit=4200"},
         "webcam_start_success",
         4200},
        {"110 refused", 3, 110, 3, "no", paid, {}, "webcam_start_success", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VideoChatRoomFixture fresh;
        fresh.staged(row.server);
        // A 103 reply answers a start, so the start is made first; this moves the machine to
        // webcam_start, where both success and error are taken. It comes before listen to keep its
        // own announcements out.
        if (row.code == 103) {
            fresh.get<IVideoChatStateMachine>()->StartWebcam({});
        }
        fresh.listen(kNoted);
        fresh.answer(row.code, row.params, row.rc, row.debug);
        // A start from the staged 25 is not part of what this table checks; a start from another
        // number would remain and fail the row.
        std::erase(fresh.events, "clock_start=25");
        EXPECT_EQ(fresh.events, row.heard);
        EXPECT_EQ(fresh.stage(), row.stage);
        EXPECT_EQ(fresh.get<IVideoChatUserModel>()->VideoChatUserItem().Credit, row.credit);
        EXPECT_FALSE(Rooms::shows(fresh.room(), "WaitingPrefab"));
    }
    // These refusals open one box each, with no stage set beforehand.
    for (std::uint8_t code : {106, 108}) {
        VideoChatRoomFixture fresh;
        fresh.answer(code, {}, 5, "The host list was changed.");
        EXPECT_EQ(fresh.boxes.size(), 1u);
    }
}

// The stage cycle of a player who takes the stage: 162 before or after the
// 103 reply, the later one refused; 104's reply before 163 is refused,
// after it the room waits again.
TEST_F(VideoChatRoom, TheStageCycleTakesTheFirstOfEachPair) {
    for (const bool eventFirst : {true, false}) {
        SCOPED_TRACE(eventFirst ? "162 first" : "reply first");
        VideoChatRoomFixture fresh;
        fresh.staged(1);
        fresh.listen({"action_state_change", "clock_start"});
        fresh.get<IVideoChatStateMachine>()->StartWebcam(
            {std::nullopt, std::nullopt, true, true, 0});
        EXPECT_EQ(fresh.t.server->count(103), 1);
        if (eventFirst) {
            fresh.push(162, stageEvent(60, "me"));
            fresh.answer(103);
        } else {
            fresh.answer(103);
            fresh.push(162, stageEvent(60, "me"));
        }
        EXPECT_EQ(fresh.stage(), "webcam_start_success");
        // The later of the pair finds the machine already in webcam_start_success, which does not
        // take state_webcam_success again, so the change is announced once in either order.
        const auto changes = std::count(fresh.events.begin(), fresh.events.end(),
                                        "action_state_change=webcam_start_success");
        EXPECT_EQ(changes, 1);
    }
    for (const bool replyFirst : {true, false}) {
        SCOPED_TRACE(replyFirst ? "104 reply first" : "163 first");
        VideoChatRoomFixture fresh;
        fresh.staged(3);
        fresh.get<IVideoChatStateMachine>()->StateFire(VideoChatTrigger::state_webcam_stop);
        EXPECT_EQ(fresh.t.server->count(104), 1);
        auto stop = stageEvent(0, "me");
        stop.set(102, js(chatUser("me", 800)));
        // A reply that comes first is used up in webcam_stop, so after 163 the machine rests in
        // webcam_stop_success; a reply that finds it there moves it on to waiting. The credit of
        // 800 comes with 163 and must arrive in both orders.
        if (replyFirst) {
            fresh.answer(104);
            EXPECT_EQ(fresh.stage(), "webcam_stop");
            fresh.push(163, stop);
            EXPECT_EQ(fresh.stage(), "webcam_stop_success");
        } else {
            fresh.push(163, stop);
            fresh.answer(104);
            EXPECT_EQ(fresh.stage(), "waiting");
        }
        EXPECT_EQ(fresh.get<IVideoChatUserModel>()->VideoChatUserItem().Credit, 800);
    }
}

// Before the first status reply there is no machine: the models take the
// event's data, the trigger is only logged; a malformed event changes nothing.
TEST_F(VideoChatRoom, EarlyAndMalformedEventsChangeNoStage) {
    Logged logged;
    push(162, stageEvent(60));
    EXPECT_EQ(stage(), "none");
    EXPECT_EQ(get<IVideoChatModel>()->WebcamItem().UserName, "Kai");
    EXPECT_TRUE(logged.has(log::Level::Info, "no stage yet, state_webcam_success ignored"));

    staged(1);
    auto bad = stageEvent(10);
    bad.set(101, net::Value("{not json"));
    push(161, bad);
    push(163, stageEvent(10));  // lacks key 102
    EXPECT_EQ(stage(), "waiting");
    // The bad 161 still carried a limit of 10. Seeing 60 here and 25 on the clock shows that
    // nothing of an event is applied when one part of it cannot be read.
    EXPECT_EQ(get<IVideoChatModel>()->SettingItem().TimeLimitedInSec, 60);
    EXPECT_EQ(clock()->StartTime(), 25);
    EXPECT_TRUE(logged.has(log::Level::Error, "WebcamWaitingEventHandler:: dropped"));
    EXPECT_TRUE(logged.has(log::Level::Error, "WebcamStopEventHandler:: dropped"));
    // The lines logged for dropped events must not quote the user data that came with them.
    for (const auto& [level, line] : logged.lines) {
        EXPECT_EQ(line.find("\"UserKey\""), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace quorva::videochat::testing
