/*
 * Drives the video chat room by dispatching operation codes on its event bus and observes what
 * comes out: requests sent to the server, changed models, noted events and message boxes. A
 * request and its reply share one code and differ in their payload, so dispatch starts an
 * operation and answer completes it. Entering runs 101 and then 100, and only the reply to 100
 * builds the stage machine. Table tests make a fresh fixture for each row where a row may leave
 * the room or change its models.
 */
#include <gtest/gtest.h>

#include "common/format/MessageMarkup.h"
#include "platform/net/Value.h"
#include "tests/videochat/VideoChatRoomFixture.h"
#include "videochat/VideoChatEvent.h"

namespace quorva::videochat::testing {
namespace {

using common::testing::Logged;

// Message boxes hold text that has been through the markup formatter, so expected texts must take
// the same way.
std::string box(std::string_view text) {
    return common::MessageMarkup::Message(text).Message;
}

// Every request carries key 0 = 9 and key 64 = the room, then its own keys.
TEST_F(VideoChatRoom, EveryOperationSendsItsKeysExactly) {
    const wire::WebcamItem camera{std::nullopt, std::nullopt, true, false, 0};
    const wire::VideoChatGiftItem gift{std::nullopt, protocol::VideoChatGiftCode::GiftType3};
    struct Row {
        std::uint8_t code;
        std::any data;
        std::vector<std::pair<std::uint8_t, net::Value>> keys;
    };
    // An absent camera is still sent, as the text "null" under key 101. Code 100 is dispatched
    // with a string, but that string is not sent.
    const Row rows[] = {
        {101, {}, {}},
        {100, std::string(), {}},
        {103, camera, {{101, js(camera)}}},
        {103, {}, {{101, net::Value("null")}}},
        {104, {}, {}},
        {105, {}, {}},
        {106, std::string("Kai_2"), {{31, net::Value("Kai_2")}}},
        {107, {}, {}},
        {108, std::string("Rude One"), {{31, net::Value("Rude One")}}},
        {109, camera, {{101, js(camera)}}},
        {110, gift, {{105, js(gift)}}},
        {71, std::int64_t{30000}, {{68, net::Value(std::int64_t{30000})}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // Removes the request of the row before, so that the count of one and index 0 below refer
        // to this row.
        t.server->sent.clear();
        dispatch(row.code, row.data);
        ASSERT_EQ(t.server->sent.size(), 1u);
        net::ParameterTable expected;
        expected.set(0, net::Value(std::int32_t{9}));
        expected.set(64, net::Value("R1"));
        for (const auto& [key, value] : row.keys) {
            expected.set(key, value);
        }
        EXPECT_EQ(t.server->sent[0].code, row.code);
        // Whole tables are compared, so an extra key fails the test as much as a missing one.
        EXPECT_EQ(t.server->sent[0].parameters(), expected);
    }
}

TEST_F(VideoChatRoom, AHostNameTheRulesRefuseIsNotSent) {
    // Too short, with forbidden characters, and no name at all: each is refused with the same box,
    // which makes three.
    for (std::any name :
         {std::any(std::string("a")), std::any(std::string("bad name!")), std::any()}) {
        dispatch(106, name);
    }
    EXPECT_EQ(t.server->count(106), 0);
    EXPECT_EQ(boxes, std::vector<std::string>(3, box("Invalid Username")));
}

// Entering: the joined command shows the waiting screen and asks 101; its
// reply stores the own user and asks 100, which takes the game screen down.
TEST_F(VideoChatRoom, TheJoinedRoadAsksTheOwnUserThenTheStatus) {
    listen({"prefab_add", "prefab_remove", "video_chat_user_update"});
    room().Dispatcher().dispatch("room_state_joined");
    ASSERT_EQ(t.server->count(101), 1);
    EXPECT_TRUE(Rooms::shows(room(), "WaitingPrefab"));
    // Drops the events of the joined command, so the list below begins with what the reply causes.
    events.clear();
    net::ParameterTable user;
    user.set(64, net::Value("R1"));
    user.set(102, js(chatUser("me", 1500)));
    answer(101, user);
    // The credit must be stored by the time the reply has been handled, as the request for the
    // status follows in the same step.
    EXPECT_EQ(get<IVideoChatUserModel>()->VideoChatUserItem().Credit, 1500);
    EXPECT_EQ(t.server->count(100), 1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"video_chat_user_update=1500", "prefab_add=WaitingPrefab",
                                        "prefab_remove=GamePrefab"}));
}

// The status reply fills the models in order, sets the clock's start time,
// builds the machine in the server's state and starts the view.
TEST_F(VideoChatRoom, TheStatusReplyFillsTheModelsAndStartsTheView) {
    t.server->sent.clear();
    auto users = get<common::IRoomUserListModel>();
    // The users must be in the list before the reply, since the host flag is set on users already
    // there. Mia is both a user and a host, so hers is the one flag that changes.
    users->Users({common::testing::user("u-mia", "Mia"), common::testing::user("me", "Me")});
    listen({"WEBCAM_ITEM_UPDATE", "room_user_update", "start_view", "action_state_change",
            "change_view"});
    dispatch(100, std::string());
    answer(100, statusReply(net::Value(std::int64_t{3})));
    EXPECT_EQ(stage(), "webcam_start_success");
    EXPECT_EQ(get<IVideoChatModel>()->SettingItem().TimeLimitedInSec, 60);
    // The reply carries 7 for this field, but the model keeps its own value and takes only the
    // time limit.
    EXPECT_EQ(get<IVideoChatModel>()->SettingItem().RaiseHand, 9999999);
    EXPECT_EQ(get<IVideoChatModel>()->WebcamItem().Prize, 500);
    EXPECT_EQ(clock()->StartTime(), 25);
    // Setting the start time does not make the clock run.
    EXPECT_FALSE(clock()->CurrentTime() > 0);
    // Zed is no room user: a host of the list, nobody's flag changed.
    EXPECT_TRUE(get<IMCUserModel>()->IsMC("u-zed"));
    EXPECT_TRUE(users->GetUserItem("u-mia")->IsMc);
    EXPECT_EQ(events.front(), "WEBCAM_ITEM_UPDATE");
    EXPECT_EQ(std::count(events.begin(), events.end(), "room_user_update"), 1);
    // The view change runs inside "start_view", before its listeners.
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
              (std::vector<std::string>{"change_view", "start_view"}));
    EXPECT_FALSE(Rooms::shows(room(), "WaitingPrefab"));
}

TEST_F(VideoChatRoom, TheHostListTakesRepeatsNullsAndAThousandEntries) {
    auto p = statusReply(net::Value(std::int32_t{1}));
    std::string list =
        R"([{"UserName":"Mia","UserKey":"u-mia"},null,{"UserName":"Mia","UserKey":"u-mia"})";
    for (int i = 0; i < 1000; ++i) {
        list += R"(,{"UserName":"H","UserKey":"h)" + std::to_string(i) + R"("})";
    }
    p.set(106, net::Value(list + "]"));
    // A host from before the reply, to show that the new list replaces the old one and is not
    // added to it.
    get<IMCUserModel>()->ADD(wire::McItem{"Old", "u-old"});
    answer(100, p);
    // The null entry is skipped and the repeated Mia is kept: 2 + 1000 = 1002.
    EXPECT_EQ(get<IMCUserModel>()->UserList().size(), 1002u);
    EXPECT_FALSE(get<IMCUserModel>()->IsMC("u-old"));
    EXPECT_EQ(stage(), "waiting");
}

// Stage state and start time: any integer width; other values are dropped
// whole before any model changes, and the room is left.
TEST_F(VideoChatRoom, TheStatusReplyReadsIntegerFormsAndDropsTheRest) {
    struct Row {
        const char* name;
        std::uint8_t key;
        net::Value value;
        const char* stage;  // none: dropped
        std::int32_t start;
    };
    // An unknown state, 5 or -1, is accepted and leads to "initialize". A start time outside the
    // day is brought to the nearest end, so 90000 becomes 86400 and -5 becomes 0. A number sent as
    // text is not converted and drops the reply.
    const Row rows[] = {
        {"boxed 64-bit 3", 103, net::Value(std::int64_t{3}), "webcam_start_success", 25},
        {"state 5", 103, net::Value(std::int32_t{5}), "initialize", 25},
        {"state -1", 103, net::Value(std::int32_t{-1}), "initialize", 25},
        {"start above a day", 104, net::Value(std::int64_t{90000}), "waiting", 86400},
        {"negative start", 104, net::Value(std::int32_t{-5}), "waiting", 0},
        {"text 3", 103, net::Value("3"), nullptr, 0},
        {"bad JSON", 100, net::Value("{oops"), nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VideoChatRoomFixture fresh;
        Logged logged;
        auto p = statusReply(net::Value(std::int32_t{1}));
        // Replaces one key of an otherwise good reply, so that key alone decides the outcome.
        p.set(row.key, row.value);
        fresh.answer(100, p);
        if (row.stage == nullptr) {
            EXPECT_EQ(fresh.stage(), "none");
            // 300 is the model's starting value. The reply carried a limit of 60, so seeing 300
            // proves that nothing was stored before the bad key was noticed.
            EXPECT_EQ(fresh.get<IVideoChatModel>()->SettingItem().TimeLimitedInSec, 300);
            EXPECT_TRUE(fresh.get<IMCUserModel>()->UserList().empty());
            EXPECT_TRUE(logged.has(log::Level::Error, "VideoChatStatusHandler:: dropped"));
            EXPECT_EQ(fresh.boxes, std::vector<std::string>{box("The room did not answer.")});
            // The room is closed on the next frame and not inside the handler, so the frame must
            // pass before the check.
            fresh.t.s.frame();
            EXPECT_FALSE(fresh.registered());
        } else {
            EXPECT_EQ(fresh.stage(), row.stage);
            EXPECT_EQ(fresh.clock()->StartTime(), row.start);
            EXPECT_TRUE(fresh.registered());
        }
    }
}

// A refused 101 or 100 shows the server's text and leaves; so does silence.
TEST_F(VideoChatRoom, ARefusedOrUnansweredEntryLeavesTheRoom) {
    for (std::uint8_t code : {101, 100}) {
        SCOPED_TRACE(code);
        VideoChatRoomFixture fresh;
        fresh.dispatch(code, std::string());
        // A return code other than 0 marks a refusal, and the text beside it is what the user
        // sees.
        fresh.answer(code, {}, 4, "Room <b>closed</b>");
        EXPECT_EQ(fresh.boxes, std::vector<std::string>{box("Room <b>closed</b>")});
        EXPECT_FALSE(Rooms::shows(fresh.room(), "WaitingPrefab"));
        fresh.t.s.frame();
        EXPECT_FALSE(fresh.registered());
    }
    room().Dispatcher().dispatch("room_state_joined");
    // The watch has not run out after 900, and the reply to 101 starts it afresh. After another
    // 900 the total is 1800 but the wait for 100 is only 900, so the room stays. The last 200
    // bring that wait to 1100 and the room is left.
    t.s.frame(900);
    EXPECT_TRUE(registered());
    answer(101, [] {
        net::ParameterTable p;
        p.set(102, js(chatUser("me", 0)));
        return p;
    }());
    t.s.frame(900);  // the watch starts again with 100
    EXPECT_TRUE(registered());
    EXPECT_TRUE(boxes.empty());
    t.s.frame(200);
    EXPECT_EQ(boxes, std::vector<std::string>{box("The room did not answer.")});
    EXPECT_FALSE(registered());
}

TEST_F(VideoChatRoom, AnAnsweredStatusEndsTheWatch) {
    dispatch(100, std::string());
    answer(100, statusReply(net::Value(std::int32_t{1})));
    // The same 1100 that closes the room in the test above when no reply to 100 comes.
    t.s.frame(1100);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(registered());
}

// The buy-in: 72 in any integer width; text or absent drops the reply.
TEST_F(VideoChatRoom, TheBuyInReplySetsTheCreditAndTheBank) {
    struct Row {
        const char* name;
        std::optional<net::Value> credit;
        std::int64_t expected;  // -1: dropped
    };
    // 5,000,000,000 does not fit in 32 bits, so that row fails if the credit is narrowed on the
    // way.
    const Row rows[] = {
        {"32-bit", net::Value(std::int32_t{7000}), 7000},
        {"64-bit", net::Value(std::int64_t{5'000'000'000}), 5'000'000'000},
        {"text", net::Value("7000"), -1},
        {"absent", std::nullopt, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VideoChatRoomFixture fresh;
        fresh.listen({"hide_buyin", "buyin_fail"});
        net::ParameterTable p;
        p.set(64, net::Value("R1"));
        // The amount bought stays 7000 in every row, so the 64-bit row also shows that the credit
        // is read from key 72 and not from this one.
        p.set(68, net::Value(std::int64_t{7000}));
        if (row.credit) {
            p.set(72, *row.credit);
        }
        p.set(66, js(common::testing::user("me", "Me")));
        protocol::BankItem bank;
        bank.Coin = 123;
        p.set(71, js(bank));
        fresh.answer(71, p);
        // A dropped reply counts as a failed buy-in: the fail event is sent and the credit stays
        // at 0.
        if (row.expected < 0) {
            EXPECT_EQ(fresh.events, std::vector<std::string>{"buyin_fail"});
            EXPECT_EQ(fresh.get<IVideoChatUserModel>()->VideoChatUserItem().Credit, 0);
        } else {
            // Both names are listened to, so a list with one entry also proves that the other
            // event was not sent.
            EXPECT_EQ(fresh.events, std::vector<std::string>{"hide_buyin"});
            EXPECT_EQ(fresh.get<IVideoChatUserModel>()->VideoChatUserItem().Credit, row.expected);
            EXPECT_EQ(fresh.t.bank->BankItem()->Coin, 123);
        }
    }
    listen({"buyin_fail"});
    answer(71, {}, 2, "Not enough coins");
    EXPECT_EQ(boxes, std::vector<std::string>{box("Not enough coins")});
    EXPECT_EQ(events, std::vector<std::string>{"buyin_fail"});
}

}  // namespace
}  // namespace quorva::videochat::testing
