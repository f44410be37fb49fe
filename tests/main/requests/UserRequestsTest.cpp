/*
 * Exercises the main context's user requests from both ends: what leaves for the server when a
 * screen or the state machine asks, and what the screens hear when a reply comes back. Tests
 * dispatch events, call the machine or inject replies through the shared fixture, then compare the
 * recorded requests and the recorded events, in order, with tables of expected values. Each table
 * row builds its own lobby, so no request, event or model state carries over from one row to the
 * next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "common/context/ContextViewObject.h"
#include "common/context/IModuleContextView.h"
#include "main/models/LogModel.h"
#include "main/models/ReportModel.h"
#include "main/requests/ReportWait.h"
#include "main/requests/UserRequestBindings.h"
#include "platform/engine/Component.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/json/Json.h"
#include "platform/net/Value.h"
#include "tests/main/login/MainFlowFixture.h"

namespace quorva::main::testing {
namespace {

using S = common::MainStates;
using Strings = std::vector<std::string>;
using Keys = std::map<std::uint8_t, std::string>;

// The main context in ready with the user requests bound.
struct Lobby {
    // Tests that need the login state pass it in; the others start in ready. The models are
    // singletons, so the one a test fetches from the injector is the one the commands changed.
    explicit Lobby(S initial = S::ready) : flow(initial) {
        auto& in = flow.context->injector();
        in.bindSingleton<common::ILogModel, LogModel>();
        in.bindSingleton<IReportModel, ReportModel>();
        mapUserRequests(flow.context->commandBinder());
        mapUserLogRequest(flow.context->commandBinder());
        mapShowReport(flow.context->commandBinder());
    }

    // The any keeps the exact type it is given. A bare literal would be held as const char*, so
    // callers wrap text in std::string; an empty any stands for an event without data.
    void dispatch(std::string_view key, std::any data) {
        flow.context->dispatcher().dispatch(key, std::move(data));
    }
    // The one request sent, as key -> text.
    Keys sentKeys() const {
        // An ASSERT cannot be used in a function that returns a value, so the count is only
        // recorded as a failure and the empty case returns before sent[0] is read.
        EXPECT_EQ(flow.server->sent.size(), 1u);
        Keys keys;
        if (flow.server->sent.empty()) {
            return keys;
        }
        for (const auto& [key, value] : flow.server->sent[0].parameters()) {
            // A parameter that has no text form shows up as "?", which no row expects, so it fails
            // the comparison instead of disappearing from it.
            keys[key] = flow.server->sent[0].text(key).value_or("?");
        }
        return keys;
    }

    MainFlow flow;
};

// Heard events are written as the name, then "=" and the text they carry. An event whose data is
// not text, or that has none, is written as the name alone.
const std::string kWaitingAdd = "prefab_add=WaitingPrefab";
const std::string kWaitingRemove = "prefab_remove=WaitingPrefab";

// Pins the operation code, the full parameter map and the overlay events of each request. The maps
// are compared whole, so an extra parameter fails a row just as a missing one does.
TEST(UserRequests, RequestShapes) {
    protocol::KickItem kick{"uk-9", protocol::KickTypeCode{}};
    protocol::PasswordItem password{"old-pass-1", "new-pass-2"};
    protocol::ProfileItem profile;
    // The quotes in this text and in the room name need escaping in JSON. The expected values come
    // from json::write too, so these rows prove that the item arrives whole, not how the writer
    // formats it.
    profile.Message = "xin \"chao\"";
    profile.AvatarUrl = "https://img/a.png";
    protocol::RoomItem room;
    room.RoomID = "r-7";
    room.Name = "Lan's \"table\"";
    room.Key = "room-secret-key";
    // The dispatched room keeps its key while the expected JSON is written from this copy without
    // one, so the invite row fails if the key is sent along.
    protocol::RoomItem roomWithoutKey = room;
    roomWithoutKey.Key.reset();

    struct Row {
        const char* name;
        std::function<void(Lobby&)> ask;
        std::uint8_t code;
        Keys keys;
        Strings heard;
    };
    // Code 34 sends its key as JSON, so uk-"1" leaves quoted and escaped, while 75 sends uk-2 as
    // it is. Only the requests with 34, 75, 74 and 67 put up the waiting overlay; 67 also removes
    // the player's own screen at once, before any reply.
    const Row rows[] = {
        {"34 profile: the key as a JSON string",
         [](Lobby& t) { t.flow.machine->GetUserProfile("uk-\"1\""); }, 34,
         Keys{{42, "MainModule"}, {31, R"("uk-\"1\"")"}}, Strings{kWaitingAdd}},
        {"75 coins: the bare key",
         [](Lobby& t) { t.dispatch("show_user_coin", std::string("uk-2")); }, 75,
         Keys{{42, "MainModule"}, {31, "uk-2"}}, Strings{kWaitingAdd}},
        {"74 password", [&](Lobby& t) { t.flow.machine->UpdatePassword(password); }, 74,
         Keys{{0, "1"}, {42, "MainModule"}, {35, json::write(password)}}, Strings{kWaitingAdd}},
        {"67 profile: own screen closes",
         [&](Lobby& t) { t.dispatch("user_update_profile", profile); }, 67,
         Keys{{0, "1"}, {42, "MainModule"}, {35, json::write(profile)}},
         Strings{kWaitingAdd, "prefab_remove=UserInfoPrefab"}},
        {"69 coin log: nothing but the routing key",
         [](Lobby& t) { t.flow.machine->ActionFire(common::MainTrigger::action_user_log); }, 69,
         Keys{{42, "MainModule"}}, Strings{}},
        {"65 kick", [&](Lobby& t) { t.dispatch("kick_user", kick); }, 65,
         Keys{{42, "MainModule"}, {35, json::write(kick)}}, Strings{}},
        {"76 report",
         [](Lobby& t) { t.flow.context->dispatcher().dispatch(76, std::string("spam \"x\"")); }, 76,
         Keys{{42, "MainModule"}, {46, "spam \"x\""}}, Strings{}},
        {"79 invite without the room key", [&](Lobby& t) { t.dispatch("invite_join_room", room); },
         79, Keys{{42, "MainModule"}, {35, json::write(roomWithoutKey)}}, Strings{}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Lobby t;
        row.ask(t);
        // A wrong code ends the whole test here, because the parameters of some other request
        // would say nothing useful about this row.
        ASSERT_EQ(t.flow.sentCodes(), std::vector<std::uint8_t>{row.code});
        EXPECT_EQ(t.sentKeys(), row.keys);
        Strings overlay;
        // Only overlay events are compared in this test; anything else the request makes the
        // screens hear is left out of the row.
        for (const auto& h : t.flow.heard) {
            if (h.starts_with("prefab_")) {
                overlay.push_back(h);
            }
        }
        EXPECT_EQ(overlay, row.heard);
        // Passwords and the room key must not reach the log text, even though the password row
        // really sends both of its values. All three are looked for in every row, which costs
        // nothing and needs no extra column.
        for (const char* secret : {"old-pass-1", "new-pass-2", "room-secret-key"}) {
            EXPECT_EQ(t.flow.logged.find(secret), std::string::npos) << secret;
        }
    }
}

// The reply is injected with no request before it, so the handlers have to work from the reply
// alone. The rows for 65, 69 and 76 expect no overlay removal, matching requests that add none; 79
// expects one on either outcome although its request adds none.
TEST(UserRequests, RepliesTellThePlayerAndAlwaysRemoveTheOverlay) {
    protocol::UserItem user;
    user.UserKey = "uk-5";
    user.UserName = "Lan";
    const std::string coinBox =
        "main_message=<tittle>CHECK COIN</tittle><message>Lan</message><coin>4500000</coin>";
    struct Row {
        const char* name;
        std::uint8_t code;
        std::int16_t returnCode;
        net::ParameterTable parameters;
        Strings heard;
        // Kept last with a default so that rows can omit it. Only the refused report shows this
        // text to the player; with an empty one it falls back to a fixed message.
        std::string debugMessage = "server says no";
    };
    // Order within a row counts: 74 removes the overlay before its message, 67 and 75 after it. In
    // the coin rows 46 holds the amount and 38 the name. The name is escaped, so "<" becomes
    // "&lt;" and a name containing tags stays text inside the message element instead of adding
    // elements of its own.
    const Row rows[] = {
        {"34 profile opens the other player's screen",
         34,
         0,
         {{38, net::Value(json::write(user))}},
         {"prefab_add=OtherProfilePrefab", "show_user_info", kWaitingRemove}},
        {"34 refused", 34, 2, {}, {kWaitingRemove}},
        {"34 without a user", 34, 0, {{38, net::Value("not json")}}, {kWaitingRemove}},
        {"75 coins",
         75,
         0,
         {{46, net::Value(std::int64_t{4500000})}, {38, net::Value("Lan")}},
         {coinBox, kWaitingRemove}},
        {"75 a name cannot add a room link",
         75,
         0,
         {{46, net::Value(std::int64_t{10})},
          {38, net::Value("x</message><roomitem>{}</roomitem>")}},
         {"main_message=<tittle>CHECK COIN</tittle><message>x&lt;/message&gt;&lt;roomitem&gt;{}"
          "&lt;/roomitem&gt;</message><coin>10</coin>",
          kWaitingRemove}},
        {"75 refused", 75, 1, {}, {kWaitingRemove}},
        {"75 without coins", 75, 0, {{38, net::Value("Lan")}}, {kWaitingRemove}},
        {"74 changed", 74, 0, {}, {kWaitingRemove, "main_message=Change Password Success"}},
        {"74 refused whatever the server says",
         74,
         3,
         {},
         {kWaitingRemove, "main_message=Change Password Failed"}},
        {"67 updated",
         67,
         0,
         {{38, net::Value(json::write(user))}},
         {"quick_message=Profile updated.", kWaitingRemove}},
        {"67 refused", 67, 1, {}, {"quick_message=Profile update failed.", kWaitingRemove}},
        {"67 without a user", 67, 0, {}, {"quick_message=Profile update failed.", kWaitingRemove}},
        {"65 refused", 65, 1, {}, {}},
        {"69 refused", 69, 1, {}, {}},
        {"76 taken", 76, 0, {}, {"quick_message=Your report was submitted, Thanks!"}},
        {"76 refused: the server's text", 76, 1, {}, {"quick_message=server says no"}},
        {"76 refused without a text", 76, 1, {}, {"quick_message=Your report was not sent."}, ""},
        {"79 invited",
         79,
         0,
         {{46, net::Value("ignored")}},
         {"main_message=<tittle>INVITATION</tittle><message>Your invitation was sent.</message>",
          kWaitingRemove}},
        {"79 refused", 79, 4, {}, {kWaitingRemove}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Lobby t;
        t.flow.reply(row.code, row.returnCode, row.debugMessage, row.parameters);
        EXPECT_EQ(t.flow.heard, row.heard);
        // Handling a reply must not set off a further request, whether it succeeded or was
        // refused.
        EXPECT_TRUE(t.flow.server->sent.empty());
    }
}

// The main context's component, where the report's watch runs.
struct MainHost : engine::Component, common::IModuleContextView {
    // Id and code are constants and both setters ignore their argument, so the host's identity
    // cannot change during a test.
    std::string Id() const override { return "MainModule"; }
    void SetId(std::string) override {}
    std::uint8_t Code() const override { return 3; }
    void SetCode(std::uint8_t) override {}
    ioc::EventDispatcher& Dispatcher() override { return dispatcher; }
    common::ModuleContext* Context() override { return nullptr; }
    // This is separate from the dispatcher of flow.context, which is the one the tests dispatch on
    // and hear from.
    ioc::EventDispatcher dispatcher;
};

// The lobby with the main context's component, where the report's watch
// runs on the scene's clock.
struct WatchedLobby : Lobby {
    // The declaration order matters: the scene is built on the clock and the host is created
    // inside the scene, so moving either line down would use a member before it exists.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    MainHost& host = scene.createObject("MainContext").addComponent<MainHost>();

    WatchedLobby() {
        // The base has already built the context and mapped the commands. The view object is made
        // from the addresses of the host and its game object, which is how the watch gets a
        // component to run on. A plain Lobby has neither binding, and its report rows still expect
        // the request to go out.
        auto& in = flow.context->injector();
        in.bindValue(std::make_shared<common::ContextViewObject>(
            common::ContextViewObject{&host.gameObject(), &host}));
        in.bindSingleton<ReportWait>();
    }
    void report(const char* text) { flow.context->dispatcher().dispatch(76, std::string(text)); }
    // One frame per second on the manual clock, so a test can step through the whole wait without
    // real time passing.
    void seconds(int count) { engine::runFrames(scene, clock, 1.0, count); }
};

// A report that gets no reply tells the player it was not sent once the wait
// runs out; a reply in time ends the watch, and a new report waits anew.
TEST(UserRequests, AReportWithoutAReplyIsToldAsNotSent) {
    const std::string notSent = "quick_message=Your report was not sent.";
    struct Row {
        const char* name;
        int replyAfter;  // seconds; below 0: no reply
        Strings heard;
    };
    // The wait ends after more than 19 and at most 21 seconds. In the second row the reply comes
    // at 19 and the clock then runs on to 40, so a watch that was still alive would add the
    // not-sent message.
    const Row rows[] = {
        {"no reply", -1, {notSent}},
        {"a reply in time", 19, {"quick_message=Your report was submitted, Thanks!"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WatchedLobby t;
        t.report("spam");
        if (row.replyAfter >= 0) {
            t.seconds(row.replyAfter);
            t.flow.reply(76, 0);
        }
        t.seconds(21);
        EXPECT_EQ(t.flow.heard, row.heard);
    }
    // Two reports: the second's wait starts when it is sent.
    WatchedLobby t;
    t.report("one");
    t.seconds(15);
    t.report("two");
    t.seconds(15);
    // By now 30 seconds have passed since the first report but only 15 since the second. Silence
    // shows that the first watch was replaced and did not run on beside the second.
    EXPECT_TRUE(t.flow.heard.empty());
    t.seconds(6);
    // At 21 seconds after the second report exactly one message is heard, not one for each report.
    EXPECT_EQ(t.flow.heard, Strings{notSent});
}

TEST(UserRequests, ShowUserInfoOpensTheRightProfile) {
    protocol::UserItem me;
    me.UserKey = "uk-me";
    struct Row {
        const char* name;
        std::any data;
        Strings heard;
        std::vector<std::uint8_t> sent;
    };
    // The type of the data decides first: a user item opens the other player's screen without
    // comparing keys. No data or an empty key means the own screen. A filled key is compared with
    // the signed-in player, and only a different one costs a request and shows the waiting
    // overlay.
    const Row rows[] = {
        {"a user item, even the own one",
         me,
         {"prefab_add=OtherProfilePrefab", "show_user_info"},
         {}},
        {"no data", {}, {"prefab_add=UserInfoPrefab", "show_user_info"}, {}},
        {"the empty key", std::string(), {"prefab_add=UserInfoPrefab", "show_user_info="}, {}},
        {"a user key asks the server",
         std::string("uk-2"),
         {kWaitingAdd, "show_user_info=uk-2"},
         {34}},
        {"the signed-in player's key",
         std::string("uk-me"),
         {"prefab_add=UserInfoPrefab", "show_user_info=uk-me"},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Lobby t;
        // The signed-in player has to be in the model before the dispatch, or there would be
        // nothing for "uk-me" to match.
        t.flow.context->injector().get<common::IMainUserModel>()->UserItem(
            std::make_shared<protocol::UserItem>(me));
        t.dispatch("show_user_info", row.data);
        EXPECT_EQ(t.flow.heard, row.heard);
        EXPECT_EQ(t.flow.sentCodes(), row.sent);
    }
    // The item that was dispatched must also be the one the profile screen will read from the
    // model.
    Lobby t;
    t.dispatch("show_user_info", me);
    EXPECT_EQ(t.flow.context->injector().get<common::IProfileModel>()->UserItem()->UserKey,
              "uk-me");
}

TEST(UserRequests, CoinLogReplyReplacesTheHistory) {
    protocol::LogItem first;
    first.UserName = "Lan";
    first.Coin = "-500";
    protocol::LogItem second;
    second.UserName = "Minh";
    second.Gem = "3";
    const std::string two = json::write(std::vector<protocol::LogItem>{first, second});
    struct Row {
        const char* name;
        std::int16_t returnCode;
        net::ParameterTable parameters;
        Strings names;  // the held history afterwards
        int announced;
    };
    // An empty list is a valid answer, so it clears the old entry and is announced. A refusal, a
    // cut-off JSON text and a missing parameter 35 all leave the history untouched and announce
    // nothing.
    const Row rows[] = {
        {"a list replaces the history", 0, {{35, net::Value(two)}}, {"Lan", "Minh"}, 1},
        {"an empty list empties it", 0, {{35, net::Value("[]")}}, {}, 1},
        {"refused", 2, {{35, net::Value(two)}}, {"old"}, 0},
        {"not a list", 0, {{35, net::Value("{\"UserName\":")}}, {"old"}, 0},
        {"no list", 0, {}, {"old"}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Lobby t;
        auto logs = t.flow.context->injector().get<common::ILogModel>();
        protocol::LogItem old;
        old.UserName = "old";
        logs->ADD(old);
        int announced = 0;
        // Registered after the old entry is added, so that only updates caused by the reply are
        // counted.
        t.flow.context->dispatcher().addListener(LogModel::LOG_LIST_UPDATE,
                                                 [&announced] { ++announced; });
        t.flow.reply(69, row.returnCode, "", row.parameters);
        Strings names;
        for (const auto& item : logs->LogList()) {
            names.push_back(item.UserName.value_or("?"));
        }
        EXPECT_EQ(names, row.names);
        EXPECT_EQ(announced, row.announced);
        EXPECT_TRUE(t.flow.heard.empty());
    }
}

// A bare key is not enough here, unlike for show_user_info: without a whole user item no screen
// opens and no target is kept.
TEST(UserRequests, ShowUserReportOpensTheReportOnlyForAUser) {
    protocol::UserItem target;
    target.UserKey = "uk-7";
    struct Row {
        const char* name;
        std::any data;
        Strings heard;
        std::optional<std::string> target;
    };
    const Row rows[] = {
        {"a user item", target, {"prefab_add=ReportPrefab"}, "uk-7"},
        {"a user key", std::string("uk-7"), {}, std::nullopt},
        {"no data", {}, {}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Lobby t;
        t.dispatch("show_user_report", row.data);
        EXPECT_EQ(t.flow.heard, row.heard);
        const auto held = t.flow.context->injector().get<IReportModel>()->Target();
        // UserKey is itself optional, so a missing target and a target without a key both compare
        // as nullopt.
        EXPECT_EQ(held ? held->UserKey : std::nullopt, row.target);
        EXPECT_TRUE(t.flow.server->sent.empty());
    }
}

// The first half uses valid keys in the login state, so only the state can hold the requests back.
// The second half is in ready with empty, missing or wrongly typed data, so only the data can.
TEST(UserRequests, LookUpsLeaveOnlyInReadyAndNeedAKey) {
    Lobby login(S::login);
    login.flow.machine->ActionFire(common::MainTrigger::action_user_log);
    login.dispatch("show_user_coin", std::string("uk-1"));
    login.flow.machine->GetUserProfile("uk-1");
    login.dispatch("show_user_info", std::string("uk-1"));
    EXPECT_TRUE(login.flow.server->sent.empty());

    Lobby t;
    auto& flow = t.flow;
    const auto dispatch = [&t](std::string_view key, std::any data) { t.dispatch(key, data); };

    dispatch("show_user_coin", std::string());
    dispatch("show_user_coin", {});
    dispatch("kick_user", std::string("not an item"));
    dispatch("invite_join_room", {});
    dispatch("user_update_profile", std::string("not an item"));
    EXPECT_TRUE(flow.server->sent.empty());
    // The overlay must not appear either: with no request sent, no reply would come to remove it.
    EXPECT_TRUE(flow.heard.empty());
}

}  // namespace
}  // namespace quorva::main::testing
