// Every scripted play against the client's embedded local servers, one row of
// one table each: the play's options and scenario, the log lines its run
// holds (in order, counted, absent), the pictures it writes and, where the
// columns cannot say it, a check of what the servers received or of files.
// Each row is its own test (ClientRoad/<play>).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/fsm/EnumNames.h"
#include "protocol/shared/ParameterKey.h"
#include "tests/apps/client/PlayRow.h"
#include "tools/devserver/game/GameServer.h"

namespace quorva::client {
namespace {

using common::MainStates;

// A Texas hold'em bet request as "BetType amount".
std::string texasBet(const devserver::ReceivedRequest& r) {
    const auto bet = nlohmann::json::parse(r.text(100).value_or("{}"));
    return std::to_string(bet.value("BetType", -1)) + " " +
           std::to_string(bet.value("amount", std::int64_t{-1}));
}

// The dice table's requests as the server received them: "deal", "bet BOX
// PERCENT%", "move FROM>TO".
std::vector<std::string> diceSent(const ClientApp& app) {
    std::vector<std::string> sent;
    for (const auto& r : app.Servers().gameRequests()) {
        const auto key = r.code() == 100 ? 103 : r.code() == 101 ? 104 : 0;
        const auto text = key != 0 ? r.text(key) : std::nullopt;
        if (r.code() == 102) {
            sent.push_back("deal");
        }
        if (!text) {
            continue;
        }
        const auto item = nlohmann::json::parse(*text);
        sent.push_back(r.code() == 100
                           ? "bet " + item.at("BetOn").dump() + " " + item.at("Percent").dump() +
                                 "%"
                           : "move " + item.at("MoveFrom").dump() + ">" + item.at("MoveTo").dump());
    }
    return sent;
}

// The dice room's requests of these codes, in order, as "code room".
std::vector<std::string> diceRequests(const ClientApp& app, std::vector<std::uint8_t> codes) {
    std::vector<std::string> sent;
    for (const auto& r : app.Servers().gameRequests()) {
        if (r.integer(0) != 4 || std::find(codes.begin(), codes.end(), r.code()) == codes.end()) {
            continue;
        }
        sent.push_back(std::to_string(r.code()) + " " + r.text(64).value_or("-"));
    }
    return sent;
}

// The bet level of each slot spin request, in order.
std::vector<std::int64_t> spinLevels(const ClientApp& app) {
    std::vector<std::int64_t> levels;
    for (const auto& r : app.Servers().gameRequests()) {
        const auto text = r.code() == 104 ? r.text(111) : std::nullopt;
        if (text) {
            levels.push_back(
                nlohmann::json::parse(*text).at("BetCreditPerLine").get<std::int64_t>());
        }
    }
    return levels;
}

// How many requests of that code the game server received.
int requestsOf(const ClientApp& app, std::uint8_t code) {
    const auto& requests = app.Servers().gameRequests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const auto& r) { return r.code() == code; }));
}

// The slot bonus's picks (109) and gamble calls (110) as the server received them.
struct SlotBonusRequests {
    std::vector<std::int64_t> picks;
    std::vector<std::int64_t> calls;
    explicit SlotBonusRequests(const ClientApp& app) {
        for (const auto& r : app.Servers().gameRequests()) {
            if (r.code() == 109) {
                picks.push_back(
                    nlohmann::json::parse(r.text(112).value_or("{}")).value("Index", 0));
            } else if (r.code() == 110) {
                calls.push_back(std::stoll(r.text(120).value_or("0")));
            }
        }
    }
};

// The lines after `mark` on every line that holds it, from line `from` on.
std::vector<std::string> tailsFrom(const RunLog& log, std::string_view mark, std::size_t from) {
    std::vector<std::string> tails;
    for (std::size_t i = from; i < log.lines.size(); ++i) {
        if (const auto at = log.lines[i].find(mark); at != std::string::npos) {
            tails.push_back(log.lines[i].substr(at + mark.size()));
        }
    }
    return tails;
}

// Every file directly in the folder.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        found.push_back(e.path());
    }
    return found;
}

// The browser variant's own configuration and screens, its connect press and
// the form's guest login, the lobby with its bars and tiles; its Tien Len tile
// asks once for the rooms.
std::vector<Count> browserCounts(std::vector<Count> more) {
    std::vector<Count> counts{
        {"ViewModel:: ADD id:1 name: MainWeb", 1},
        {"ViewModel:: ADD id:1 name: RoomListDesktop", 1},
        {"load from asset bundles WebglView/Prefabs/ConnectPrefab", 1},
        {"load from asset bundles WebglView/Prefabs/LoginPrefab", 1},
        {"load from asset bundles WebglView/Prefabs/TopBarPrefab", 1},
        {"load from asset bundles WebglView/Prefabs/TaskBarPrefab", 1},
        {"load from asset bundles WebglView/Prefabs/BottomBarPrefab", 1},
        {"load from asset bundles DesktopView/Prefabs/RoomTypeListPrefab", 1},
        {"load from asset bundles DesktopView/Prefabs/RoomListPrefab", 1},
        {"load from asset bundles BrowserView/Prefabs/BankPrefab", 1},
        {"no tile picture", 0},
        {"Request Code::66 ", 1},
    };
    counts.insert(counts.end(), more.begin(), more.end());
    return counts;
}

// The loading screen alone may come before its pack, on every platform.
void onlyTheLoadingScreenComesBeforeItsPack(const PlayRun& run) {
    EXPECT_EQ(run.log.count("Prefab Not Found"), run.log.count("Prefab Not Found:: LoadingPrefab"));
}

// Templates, pictures and textures held, as "N templates, N pictures, N textures" in `text`.
struct Held {
    int templates = -1, pictures = -1, textures = -1;
};
Held heldIn(const std::string& text) {
    Held h;
    std::sscanf(text.c_str(), "%d templates, %d pictures, %d textures", &h.templates, &h.pictures,
                &h.textures);
    return h;
}

// The room's templates, pictures and textures go when it closes: fewer held back in the lobby
// than in the room, which held more than the lobby before it.
void theRoomsArtGoesWithIt(const PlayRun& run) {
    const std::string start = "ClientApp:: the play starts, held ";
    const std::string closed = "ClientApp:: a context closed, held ";
    const std::size_t first = run.log.at(start);
    ASSERT_LT(first, run.log.lines.size());
    const Held lobby =
        heldIn(run.log.lines[first].substr(run.log.lines[first].find(start) + start.size()));
    std::size_t last = run.log.lines.size();
    for (std::size_t at = run.log.at(closed); at < run.log.lines.size();
         at = run.log.at(closed, at + 1)) {
        last = at;
    }
    ASSERT_LT(last, run.log.lines.size()) << "the room's close released nothing";
    const std::string& line = run.log.lines[last];
    const auto arrow = line.find(" -> ");
    ASSERT_NE(arrow, std::string::npos) << line;
    const Held room = heldIn(line.substr(line.find(closed) + closed.size()));
    const Held back = heldIn(line.substr(arrow + 4));
    EXPECT_GT(room.templates, lobby.templates) << line;
    EXPECT_GT(room.pictures, lobby.pictures) << line;
    EXPECT_LT(back.templates, room.templates) << line;
    EXPECT_LT(back.pictures, room.pictures) << line;
    EXPECT_LE(back.textures, room.textures) << line;
}

// The Tien Len table's requests of the scripted game, each exactly once; its
// moves carry exactly the cards tapped.
std::vector<Count> tienLenGameCounts(std::vector<Count> more) {
    std::vector<Count> counts{{"Request Code::105 ", 1},
                              {"Request Code::71 ", 1},
                              {"Request Code::104 ", 1},
                              {"Sent Card: ", 4}};
    counts.insert(counts.end(), more.begin(), more.end());
    return counts;
}

// The further Tien Len tables play the scripted game to its results through
// their own mediator: the requests once and in order, every move with exactly
// the cards tapped, the refused five laid out again, the table states in
// order, and the switched table rebuilt from the room's models (own hand,
// seats); the game's moves came from this table's mediator, never from a
// table removed by the switch.
PlayRow furtherTienLenTable(std::string_view play, std::string_view play_state,
                            std::string_view done_state, std::string_view replayed, int status27,
                            std::vector<std::string_view> pictures) {
    return {
        .play = play,
        .room = true,
        .order = {{"Request Code::105 ", "TienLenSitDownEventHandler::sitdown:guest-local",
                   "Request Code::71 ", "Request Code::104 ", "TienLenDealCardEventHandler",
                   "Sent Card: 30 ", "Sent Card: 53 ", "TienLenMoveHandler:: reply 1",
                   "Sent Card: 63 ", "Sent Card: 100 101 102 103 ",
                   "TienLenWinEventHandler:: Lan 22050 Win1", Line(done_state, false)},
                  {Line(replayed, false), "Sent Card: 53 "},
                  {Line(play_state, false), "Sent Card: 53 "}},
        .counts = tienLenGameCounts(
            {{"TienLenChangeViewCommand:: the table TienLenGamePrefab gives way to", 1},
             {"Win Status: 27", status27}}),
        .absent = {":: no card ", "a transfer names seats"},
        .pictures = std::move(pictures),
    };
}

// The table: one row per play's run.
std::vector<PlayRow> Rows() {
    return {
        // The road: the terms accepted by the click (and remembered), the guest
        // login, the lobby with its bars and without the road's screens.
        {.play = "lobby",
         .options = {},
         .pictures = {"lobby.png"},
         .check =
             [](const PlayRun& run) {
                 const std::vector<MainStates> road{
                     MainStates::initialize,
                     MainStates::load_config,
                     MainStates::load_config_success,
                     MainStates::load_asset_config,
                     MainStates::load_asset_config_success,
                     MainStates::load_asset,
                     MainStates::load_asset_success,
                     MainStates::connect,
                     MainStates::connect_waiting,
                     MainStates::connect_success,
                     MainStates::load_module_list,
                     MainStates::login,
                     MainStates::login_waiting,
                     MainStates::login_success,
                     MainStates::ready,
                 };
                 EXPECT_EQ(run.app->Entered(), road);
                 const auto& screens = run.app->ScreensAtReady();
                 for (const char* shown : {"TopBarPrefab", "ErrorPrefab", "MessagePrefab"}) {
                     EXPECT_TRUE(has(screens, shown)) << shown;
                 }
                 for (const char* gone : {"ConnectPrefab", "LoginPrefab", "WaitingPrefab",
                                          "LoadingPrefab", "ConnectFailPrefab"}) {
                     EXPECT_FALSE(has(screens, gone)) << gone;
                 }
                 const std::string saved = fileText(run.dir.path() / "data" / "settings.json");
                 EXPECT_NE(saved.find("Term"), std::string::npos) << saved;
             }},
        // The lobby shell's screens open from the top bar and close, one after
        // the other; the play ends once the coin log holds the server's history.
        // The sound model's volume and the settings model's switches are kept on
        // the device.
        {.play = "lobby-shell",
         .options = {},
         .pictures = {"lobby.png"},
         .check =
             [](const PlayRun& run) {
                 EXPECT_TRUE(has(run.app->ScreensAtReady(), "TopBarPrefab"));
                 const std::string saved = fileText(run.dir.path() / "data" / "settings.json");
                 for (const char* key :
                      {"volume", "setting_is_room_chat", "setting_is_special_gift"}) {
                     EXPECT_NE(saved.find(key), std::string::npos) << key;
                 }
             }},
        // Log-out against the local servers: the server lets the player go, the
        // connection closes, and the road comes back to the login screen.
        {.play = "logout",
         .options = {},
         .check =
             [](const PlayRun& run) {
                 const auto& entered = run.app->Entered();
                 const auto out =
                     std::find(entered.begin(), entered.end(), common::MainStates::logout);
                 ASSERT_NE(out, entered.end());
                 const std::vector<common::MainStates> after(out, entered.end());
                 for (const auto state :
                      {common::MainStates::logout_success, common::MainStates::disconnected,
                       common::MainStates::initialize, common::MainStates::connect}) {
                     EXPECT_NE(std::find(after.begin(), after.end(), state), after.end())
                         << fsm::enumName(state);
                 }
                 EXPECT_EQ(after.back(), common::MainStates::login);
                 EXPECT_EQ(std::count(after.begin(), after.end(), common::MainStates::ready), 0);
             }},
        // The module loads with the lobby, its tiles show the scenario's games
        // (each in view with its picture and name, in the scenario's order; the
        // fifth, Video Chat, comes into view when the list scrolls), a tap asks
        // once for the rooms, both parts arrive and the controller names the room
        // screen of its table: the sample configuration limits joining, so Tien
        // Len opens the level tiles.
        {.play = "roomlist",
         .order = {{"MobileRoomTypeMediator2 :: cellClick", "Request Code::66 ",
                    "RoomListHandler:: tl-101", "RoomListHandler:: tl-301",
                    "MobileControllerMediator:: room screen RoomListPrefab"}},
         .counts = {{"iconUrl:: game/tienlen index::0 name:: Tien Len", 1, true},
                    {"iconUrl:: game/texas index::1 name:: Texas Hold'em", 1, true},
                    {"iconUrl:: game/dice index::2 name:: Dice", 1, true},
                    {"iconUrl:: game/slots index::3 name:: Slots", 1, true},
                    {"Request Code::47 ", 1},
                    {"Request Code::66 ", 1}},
         .absent = {"MobileControllerMediator:: room screen RoomListPrefab_Ex"},
         .pictures = {"lobby.png"}},
        // Tien Len opens the level tiles (the sample limits joining), their close
        // leads back, Dice opens the full list whose rows sort by players.
        {.play = "rooms",
         .order = {{"MobileControllerMediator:: room screen RoomListPrefab",
                    "RemovePrefabCommand:: RoomListPrefab",
                    "MobileControllerMediator:: room screen RoomListPrefab_Ex"}},
         .counts = {{"Request Code::66 ", 2}},
         .absent = {"Prefab Not Found:: Room", "Prefab Not Found:: CreateRoom"},
         .pictures = {"lobby.png"}},
        // Dice's full list, a public room joined at once without a dialog (no
        // key was asked for), the dice table with the title bar, and the buy-in
        // dialog asking for the bank on opening.
        {.play = "room-entry",
         .room = true,
         .order = {{"JoinRoom:dice-1a", "Request Code::70 ", "Request Code::64 ",
                    "Request Code::104 ", "MobileDiceGameMediator:: Lucky Seven state 1 credit 0",
                    "RoomBuyInMediator_2::OnRegister"}},
         .counts = {{"RoomJoinMediator onJoinClick::in", 1}},
         .absent = {"RoomJoinMediator OnJoinClick::", "the active view has no MobileRoomBottom",
                    "Request Code::71 "}},
        // Tien Len's first level tile joins a room of that level; the stand-in
        // table asks for the table's status, whose reply replays the table and
        // adds the leave button; a player sitting down afterwards is applied.
        {.play = "tienlen-room",
         .room = true,
         .order = {{"Binding TienLenContext", "TienLenRoomJoinedStateCommand", "Request Code::101 ",
                    "TienLenStatusHandler:: reply 0", "PrefabModel:: ADD MobileRoomLeave",
                    "TienLenSitDownEventHandler::sitdown:Lan"}},
         .counts = {{"Request Code::101 ", 1}, {"PrefabModel:: ADD MobileRoomLeave", 1}},
         .absent = {"ForwardJoinRoomCommand::moduleItem is null", "snapshot not applied"}},
        // The Tien Len table from the lobby: a seat, the buy-in, the start, the
        // scripted game with one move refused and taken back, the results with
        // the reveal and the transfers, the table waiting again, and out of the
        // room. Each request exactly once; the moves carry exactly the cards
        // tapped.
        {.play = "tienlen",
         .room = true,
         .order = {{"Request Code::101 ", "Request Code::105 ",
                    "TienLenSitDownEventHandler::sitdown:guest-local", "Request Code::71 ",
                    "Request Code::104 ", "TienLenDealCardEventHandler",
                    "TienLenMobileMediator:: table state Play", "Sent Card: 30 ", "Sent Card: 53 ",
                    "TienLenMoveHandler:: reply 1", "Sent Card: 63 ", "Sent Card: 100 101 102 103 ",
                    "TienLenWinEventHandler:: Lan 22050 Win1",
                    "TienLenMobileMediator:: table state Done",
                    After("TienLenMobileMediator:: table state StartGame"),
                    After("Request Code::65 ")}},
         .counts = tienLenGameCounts({}),
         .absent = {"FakeMove:: not playable", "no picture for card",
                    "TienLenMobileView:: a transfer names seat"},
         .pictures = {"lobby-play.png", "lobby-results.png"},
         .check = theRoomsArtGoesWithIt},
        // The desktop table before sitting.
        furtherTienLenTable(
            "tienlen-desktop", "DefaultTienLenView:: table state Play",
            "DefaultTienLenView:: table state Done",
            "DefaultTienLenView:: the room's table, own hand 0, seats -, DeReDe, -, Lan", 0,
            {"lobby-play.png"}),
        // The modern table after the phone table's lead.
        furtherTienLenTable(
            "tienlen-modern", "TienLenView:: table state Play", "TienLenView:: table state Done",
            "TienLenView:: the room's table, own hand 12, seats guest-local, DeReDe, -, Lan", 1,
            {"lobby-switched.png", "lobby-play.png"}),
        // The scripted game's quick and staying gifts fly between the two seated
        // bots, a spectator's shop gift flies from a badge to a seat and leaves
        // its picture, and the jackpot panel opens on the counted prize.
        {.play = "tienlen-gifts",
         .room = true,
         .order = {{"Request Code::104 ",
                    "MobileTienLenQuickGiftView:: gift gift_rose flies from seat 1 to seat 3",
                    "MobileTienLenQuickGiftView:: gift gift_heart flies from seat 3 to seat 1",
                    "RoomPlayGiftCommand: gift_rose", After("/images/gift/gift_rose.png"),
                    "MobileTienLenGiftView:: gift gift_rose flies from a badge to seat 3"},
                   {"Request Code::104 ", "TienLenProgressiveView:: panel open"},
                   {"Request Code::104 ", "TienLenProgressiveView:: prize 1275000"}},
         .absent = {"no skeleton data for gift"}},
        // The room's view description adds the panel, the gifts arrive after the
        // table's status, and the first shows with both names and its
        // animation's sound.
        {.play = "vip-gift",
         .room = true,
         .order = {{"PrefabModel:: ADD VipGiftPrefab",
                    "VipGiftView show vip_crown to Lan from DeReDe",
                    "VipGiftView HandlerSpineEvent vip_chime"},
                   {"TienLenStatusHandler:: reply 0",
                    "VipGiftView show vip_crown to Lan from DeReDe"}},
         .counts = {{"GiftInGameEventHandler:: EventCode:: 136", 3}, {"VipGiftView show ", 1}}},
        // Texas hold'em's first level: the quick join, the room road, the phone
        // table asking the status, and the status reply's screens after it. No
        // seat is held for the guest: no sit request.
        {.play = "texas-room",
         .room = true,
         .order = {{"Request Code::77 ", "Request Code::64 () Subcode::8",
                    "TexasHoldemRoomJoinedStateCommand", "PrefabModel:: ADD GamePrefab",
                    "Request Code::101 () Subcode::8",
                    "-TexasHoldemStatusHandler::OnHandleMessage:: DebugMessage:: ReturnCode::0"}},
         .counts = {{"Request Code::101 ", 1}},
         .absent = {"Request Code::105 ", "TexasHoldemStatusHandler:: dropped"}},
        // Texas hold'em's second level: a hand at the own turn (2,500 to call),
        // the own call shown at once and sent as a bet of exactly the call, then
        // the server's step handing the turn to Lan.
        {.play = "texas-turn",
         .room = true,
         .order = {{"Request Code::64 () Subcode::8",
                    "-TexasHoldemStatusHandler::OnHandleMessage:: DebugMessage:: ReturnCode::0",
                    "-TexasHoldemBetHandler:: REQUEST BET:: Amount: 2500BetType: 1",
                    "Request Code::100 ", "Current: Lan"}},
         .counts = {{"Request Code::100 ", 1}},
         .absent = {"Response_Bet_Error"},
         .pictures = {"lobby-turn.png"}},
        // Texas hold'em's second level: the own second hole card shielded from
        // the table's tap (111, the picker closed by the reply), the flop, a
        // bot's quick gift flying to the own seat, a gift of each kind (VIP and
        // effect do not fly), then a peek at Theo's card (110) turned over.
        {.play = "texas-extras",
         .room = true,
         .order = {{"PrefabModel:: ADD TexasShieldPrefab", "Request Code::111 () Subcode::8",
                    "RemovePrefabCommand::Completed :: TexasShieldPrefab",
                    "MobileTexasQuickGiftView:: gift gift_heart flies from seat 8 to seat 0",
                    "VipGiftView show vip_crown to Lan from DeReDe",
                    "Request Code::110 () Subcode::8", "TexasHoldemShowFaceDownCard:: Response"}},
         .counts = {{"Request Code::111 ", 1},
                    {"Request Code::110 ", 1},
                    {"MobileTexasQuickGiftView:: gift gift_rose flies", 2},
                    {"GiftInGameEventHandler:: EventCode:: 135", 4}},
         .absent = {"MobileTexasQuickGiftView:: gift vip_", "MobileTexasEyeView:: no picture",
                    "dropped a malformed message"},
         .pictures = {"lobby-shield.png", "lobby-gift.png"}},
        // Texas hold'em's first level: the scripted hand from the lobby. The
        // server receives the sit, the buy-in, the start and each bet as pressed
        // (the raise it refuses included), the table goes through every state of
        // a hand, the refused raise is taken back, both pots are paid, and the
        // room is left.
        {.play = "texas",
         .order = {{"__TexasHoldemSitDownEventHandler",
                    After("-TexasHoldemBuyInEventHandler:: Event Code::121"),
                    After("TexasHoldemPlayGameEventHandler"),
                    After("REQUEST BET:: Amount: 9800BetType: 1"),
                    After("The table did not take the raise; try again."),
                    After("MobileTexasMainView:: the refused bet is taken back"),
                    After("REQUEST BET:: Amount: 5400BetType: 1"),
                    After("-TexasHoldemCalculatingEventHandler:: Event Code::126"),
                    After("Request Code::65 ")}},
         .absent = {"MobileTexasMainView:: pot ", "TexasHoldemStepInfoEventHandler:: dropped",
                    "TexasHoldemGameInfoEventHandler:: dropped", "board cards"},
         .pictures = {"lobby-preflop.png", "lobby-turn.png", "lobby.png", "lobby-results.png"},
         .check =
             [](const PlayRun& run) {
                 std::vector<std::string> asked;
                 std::vector<std::string> bets;
                 for (const auto& r : run.app->Servers().gameRequests()) {
                     const auto code = r.code();
                     if (r.text(0) != "8" || code == 101) {
                         continue;
                     }
                     asked.push_back(std::to_string(code));
                     if (code == 100) {
                         bets.push_back(texasBet(r));
                     }
                 }
                 // The room road (the list, the quick join, the room's status, the
                 // join, its users), then the table's requests, then the leave.
                 EXPECT_EQ(asked, (std::vector<std::string>{"66", "77", "70", "64", "69", "105",
                                                            "71", "104", "100", "100", "100", "100",
                                                            "100", "100", "65"}));
                 // Call 400, check, the least raise 9,800 (the call of 5,400 and the
                 // all-in's raise of 4,400; the table does not take it), call 5,400,
                 // half the pot of 18,000, check.
                 EXPECT_EQ(bets, (std::vector<std::string>{"1 400", "1 0", "1 9800", "1 5400",
                                                           "1 9000", "1 0"}));
                 EXPECT_EQ(tailsAfter(run.log, "TexasHoldemGameInfoEventHandler:: "),
                           (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "0"}));
             }},
        // Texas hold'em's first level switched to the desktop table: the desktop
        // table asks the status again, the bot sits, the player takes client seat
        // 1 (server seat 1), buys in and stands up; no payload was refused.
        {.play = "texas-desktop",
         .order = {{"click cell :: Desktop table", "Register::DefaultTexasHoldemMainView"}},
         .absent = {"TexasTableMediation::"},
         .pictures = {"lobby-seated.png"},
         .check =
             [](const PlayRun& run) {
                 std::vector<std::string> sent;
                 for (const auto& r : run.app->Servers().gameRequests()) {
                     if (r.text(0) != "8") {
                         continue;
                     }
                     if (r.code() == 105) {
                         const auto item = nlohmann::json::parse(r.text(108).value_or("{}"));
                         const auto& info = item.at("sisDownInfo");
                         sent.push_back(
                             std::string(info.at("IsSitDown").get<bool>() ? "sit " : "stand ") +
                             info.at("Index").dump());
                     } else if (r.code() == 71 || r.code() == 101) {
                         sent.push_back(std::to_string(r.code()));
                     }
                 }
                 EXPECT_EQ(sent,
                           (std::vector<std::string>{"101", "101", "sit 1", "71", "stand 0"}));
             }},
        // Texas hold'em's third level at the desktop table, from server seat 3 to
        // the showdown: the sit at seat 3, each bet as pressed (the slider's
        // amount exact above float precision), the table states in order, and
        // the switch to the phone table and back on the flop redrawing the seats,
        // a bet, both pots and the board from the status the switch asks; no
        // payload was refused.
        {.play = "texas-desktop-hand",
         .order = {{"TexasHoldemGameInfoEventHandler:: 3", After("Url:: MobileTexasMainPrefab"),
                    After("Register::DefaultTexasHoldemMainView"),
                    After("DefaultTexasHoldemMainView:: status drawn: state 3, 4 seats, 1 bets, 2 "
                          "pots, 3 board cards"),
                    After("REQUEST BET:: Amount: 1000000BetType: 1"),
                    After("-TexasHoldemCalculatingEventHandler:: Event Code::126"),
                    // Lan's flush takes the main pot; the side pot is split between
                    // the guest and DeReDe, the odd chip to the guest.
                    After("DefaultTexasHoldemMainView:: pot 0 to 1 seats, Lan 24000"),
                    After("DefaultTexasHoldemMainView:: pot 1 to 2 seats, guest-local 46491938, "
                          "DeReDe 46491937")}},
         .absent = {"a hand starts with no new role seats",
                    "TexasTableMediation::", "TexasHoldemStepInfoEventHandler:: dropped"},
         .pictures = {"lobby-preflop.png", "lobby-reraised.png", "lobby-flop.png",
                      "lobby-phone.png", "lobby-switched.png", "lobby-main-pot.png", "lobby.png"},
         .check =
             [](const PlayRun& run) {
                 std::vector<std::string> asked;
                 std::vector<std::string> bets;
                 std::vector<std::string> seats;
                 for (const auto& r : run.app->Servers().gameRequests()) {
                     if (r.text(0) != "8") {
                         continue;
                     }
                     const auto code = r.code();
                     asked.push_back(std::to_string(code));
                     if (code == 100) {
                         bets.push_back(texasBet(r));
                     } else if (code == 105) {
                         const auto item = nlohmann::json::parse(r.text(108).value_or("{}"));
                         seats.push_back(item.at("sisDownInfo").at("Index").dump());
                     }
                 }
                 // The phone table's status, the desktop table's, the sit, buy-in and
                 // start, three bets, the phone table's and the desktop table's status
                 // on the flop, three more bets, then the leave.
                 EXPECT_EQ(asked,
                           (std::vector<std::string>{"66", "77", "70", "64", "69", "101", "101",
                                                     "105", "71", "104", "100", "100", "100", "101",
                                                     "101", "100", "100", "100", "65"}));
                 EXPECT_EQ(seats, (std::vector<std::string>{"3"}));
                 // The slider at the middle of its track from the least raise of 2,100
                 // (the call of 1,050 and Lan's raise of 1,050) to 49,999,800, the call
                 // of 4,999,475, check-fold's check, the call of 1,000,000, two checks.
                 static_assert(25'000'950 > (1 << 24));
                 EXPECT_EQ(bets, (std::vector<std::string>{"1 25000950", "1 4999475", "1 0",
                                                           "1 1000000", "1 0", "1 0"}));
                 EXPECT_EQ(tailsAfter(run.log, "TexasHoldemGameInfoEventHandler:: "),
                           (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "0"}));
             }},
        // With --platform browser a Texas hold'em room opens at the desktop table.
        {.play = "browser-texas",
         .options = {"--platform", "browser", "--verbose"},
         .counts = {{"Register::DefaultTexasHoldemMainView", 1},
                    {"Url:: DefaultTexasHoldemMainPrefab", 1}},
         .absent = {"Url:: MobileTexasMainPrefab"}},
        // The video chat tile's full list, "Music Night": the own user (101) then
        // the status (100), both with the kind and the room; the scripted stage's
        // states in order, then Leave.
        {.play = "videochat-room",
         .order = {{"GiftEventHandler:: gift 3 from Mia pot 6000",
                    "StateChanged:: webcam_stop_success", "Request Code::65 () Subcode::9"}},
         .absent = {"dropped a malformed message"},
         .pictures = {"lobby-room.png"},
         .check =
             [](const PlayRun& run) {
                 std::vector<std::string> asked;
                 for (const auto& r : run.app->Servers().gameRequests()) {
                     const auto kind = r.text(0);
                     if (r.code() >= 100 && kind == "9") {
                         asked.push_back(std::to_string(r.code()) + " " + r.text(64).value_or("-"));
                     }
                 }
                 EXPECT_EQ(asked, (std::vector<std::string>{"101 vc-1a", "100 vc-1a"}));
                 std::vector<std::string> states;
                 for (const auto& line : run.log.lines) {
                     for (std::string_view mark :
                          {"VideoChatStateMachine StateChanged:: ",
                           "VideoChatStateMachine InitializeState:: 1 -> "}) {
                         if (const auto at = line.find(mark); at != std::string::npos) {
                             states.push_back(line.substr(at + mark.size()));
                         }
                     }
                 }
                 EXPECT_EQ(states, (std::vector<std::string>{"waiting", "webcam_waiting",
                                                             "webcam_start_success",
                                                             "webcam_stop_success", "waiting"}));
             }},
        // A stage event before the status reply finds no stage (the models take
        // it); the refused status shows the server's text and the room is left.
        {.play = "videochat-room",
         .name = "videochat-room-refused",
         .scenario =
             [](nlohmann::json& scenario) {
                 for (auto& plan : scenario["operations"]["100"]["cases"]) {
                     if (plan["when"] == nlohmann::json{{"0", 9}}) {
                         plan = {
                             {"when", {{"0", 9}}},
                             {"returnCode", 3},
                             {"debugMessage", "The stage is closed tonight."},
                             {"parameters", {{"0", {{"request", 0}}}, {"64", {{"request", 64}}}}}};
                     }
                 }
                 for (auto& plan : scenario["operations"]["101"]["cases"]) {
                     if (plan["when"] == nlohmann::json{{"0", 9}}) {
                         plan["events"] = {
                             {{"event", 162},
                              {"delayMs", 0},
                              {"parameters",
                               {{"64", {{"request", 64}}},
                                {"100", {{"json", {{"TimeLimitedInSec", 60}}}}},
                                {"101", {{"json", {{"UserName", "Kai"}, {"UserKey", "u-kai"}}}}},
                                {"104", 60}}}}};
                     }
                 }
             },
         .fails = true,
         .order = {{"WebcamStartEventHandler:: on stage Kai",
                    "no stage yet, state_webcam_success ignored",
                    "VideoChatStatusHandler:: refused 3", "Request Code::65 () Subcode::9"}},
         .absent = {"VideoChatStateMachine StateChanged:: ", "the room did not answer in time"}},
        // The room screen's gifts: credit 0 opens the buy-in (71), then the next
        // live stage takes the second gift button's gift (110, type 1) and its 168.
        // The gift's own 168 plays its effect over the stage, the picture's moment.
        {.play = "videochat-gifts",
         .order = {{"Request Code::110 () Subcode::9",
                    After("GiftEventHandler:: gift 1 from guest-local"),
                    After("VideoChatEffectView:: DirectionalRomancePrefab"),
                    After("LikeEffectView:: gift 1")}},
         .pictures = {"lobby.png"},
         .check =
             [](const PlayRun& run) {
                 std::vector<std::string> asked;
                 for (const auto& r : run.app->Servers().gameRequests()) {
                     const auto code = r.code();
                     if ((code == 71 || code == 110) && r.text(0) == "9") {
                         asked.push_back(std::to_string(code) + " " +
                                         r.text(code == 110 ? 105 : 64).value_or("-"));
                     }
                 }
                 EXPECT_EQ(asked, (std::vector<std::string>{
                                      "71 vc-1a", R"(110 {"SenderName":null,"GiftType":1})"}));
             }},
        // Signed in as "host", the owner and a host of Music Night: the time limit
        // (107), the room settings opened and cancelled, Kai made a host (106),
        // Zed forced out (108) and the invitation in the global chat (38), each
        // from the settings screen; the host list then shows Kai.
        {.play = "videochat-host",
         .order = {{"PrefabModel:: ADD RoomSettingPrefab",
                    "UpdateMcEventHandler:: Kai now a host"}},
         .pictures = {"lobby.png"},
         .check =
             [](const PlayRun& run) {
                 std::vector<std::string> asked;
                 std::string invitation;
                 for (const auto& r : run.app->Servers().gameRequests()) {
                     const auto code = r.code();
                     if (code >= 106 && code <= 108 && r.text(0) == "9") {
                         asked.push_back(std::to_string(code) + " " + r.text(31).value_or("-"));
                     }
                     if (code == 38) {
                         invitation =
                             r.text(static_cast<std::uint8_t>(protocol::ParameterKey::ChatItem))
                                 .value_or("");
                     }
                 }
                 EXPECT_EQ(asked, (std::vector<std::string>{"107 -", "106 Kai", "108 Zed"}));
                 const auto line = nlohmann::json::parse(invitation, nullptr, false);
                 ASSERT_TRUE(line.is_object()) << invitation;
                 EXPECT_EQ(line.value("Text", ""), "Join Music Night");
                 EXPECT_EQ(line["RoomItem"].value("RoomID", ""), "vc-1a");
             }},
        // Buy-in at a table of one buy-in (10,000,000: the step up has nowhere to
        // go), the server's credit, the amount bought, shows on the table's strip,
        // and Leave ends in the game tiles.
        {.play = "room-buyin",
         .room = true,
         .order = {{"RoomBuyInMediator onBuyIn:: 10000000", "Request Code::71 ",
                    "MobileDiceGroupBottomMediator:: credit 10000000", "Request Code::65 ",
                    "RoomModuleStopCommand"}},
         .check = theRoomsArtGoesWithIt},
        // Two bets and a move go out as pressed and dragged, a third bet is
        // refused with the server's text, and the table runs through the round's
        // states to the settlement, which credits the player.
        {.play = "dice",
         .order = {{"DiceBetHandler:: reply 1 Bets on this box are full for this game."},
                   {"MobileDiceGroupBottomMediator:: credit 9000000",
                    "MobileDiceGroupBottomMediator:: credit 11700000"}},
         .counts = {{"DiceMoveEventHandler:: guest-local moves 1000000", 1}},
         .pictures = {"lobby-betting.png", "lobby.png"},
         .check =
             [](const PlayRun& run) {
                 EXPECT_EQ(diceSent(*run.app), (std::vector<std::string>{"bet 8 10%", "bet 8 30%",
                                                                         "move 8>5", "bet 8 30%"}));
                 const auto states = tailsAfter(run.log, "table state ");
                 // The round's first state (1) arrives with the snapshot, before the
                 // table is up.
                 ASSERT_GE(states.size(), 7u);
                 EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 7),
                           (std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9"}));
             }},
        // The switch to the desktop table, a deal sent and refused in the game Kai
        // deals, two bets on box 4 at 20 % and a move 7 to 8 sent from the boxes
        // and buttons (the move takes what Small holds, never more), a third bet
        // refused with the server's text, and the round's states in order to the
        // draw's end.
        {.play = "dice-desktop",
         .order = {{"click cell :: Desktop table", "DiceMediator OnRegister"}},
         .counts = {{"DiceMoveEventHandler:: guest-local moves", 1}},
         .absent = {"credit below the dealer's requirement", "HistoryCellView:: face",
                    "TemplateLibrary::instantiate"},
         .check =
             [](const PlayRun& run) {
                 const auto& log = run.log;
                 EXPECT_EQ(diceSent(*run.app),
                           (std::vector<std::string>{"deal", "bet 4 20%", "bet 4 20%", "move 7>8",
                                                     "bet 4 20%"}));
                 const auto deal = log.at("dealClick");
                 EXPECT_LT(log.at("DiceDealHandler:: reply 1 The table has a dealer for this game.",
                                  deal),
                           log.lines.size());
                 // Kai's game: the player dealer's panel shows him on every update
                 // after the deal.
                 std::size_t kai = 0;
                 for (std::size_t i = deal; i < log.lines.size(); ++i) {
                     if (log.lines[i].rfind("DiceDealerViewtext updateText:: ", 0) == 0 &&
                         log.lines[i].find("Quorva") == std::string::npos) {
                         EXPECT_EQ(log.lines[i], "DiceDealerViewtext updateText:: Kai $60000000");
                         ++kai;
                     }
                 }
                 EXPECT_GE(kai, 5u);
                 // Small holds only Tuan's stake when the move takes it to Big: the box
                 // ends at 0.
                 const auto stake = log.at("DiceBetEventHandler:: Tuan bets 2500 on 7", deal);
                 EXPECT_LT(stake, log.at("DiceMoveEventHandler:: guest-local moves 2500", stake));
                 const auto refused =
                     log.at("DiceBetHandler:: reply 1 Bets on this box are full for this game.");
                 EXPECT_LT(deal, refused);
                 EXPECT_LT(log.at("DiceMediator:: error_message Bets on this box are full for this "
                                  "game.",
                                  refused),
                           log.lines.size());
                 const auto states = tailsFrom(log, "DiceMediator:: table state ", deal);
                 // From the opening of the bets after the deal to the draw's end.
                 const auto open = std::find(states.begin(), states.end(), "3");
                 ASSERT_GE(states.end() - open, 6);
                 EXPECT_EQ(std::vector<std::string>(open, open + 6),
                           (std::vector<std::string>{"3", "4", "5", "6", "7", "8"}));
                 EXPECT_LT(log.at("DiceWinHistory:: ", refused), log.lines.size());
             }},
        // Two bets on Small at 30 %, the move Small to Big from the Move button,
        // move mode chosen on the desktop table, and back on the modern table a
        // move 2 to 5 built from two boxes.
        {.play = "dice-modern",
         .pictures = {"lobby.png"},
         .check =
             [](const PlayRun& run) {
                 const auto& log = run.log;
                 EXPECT_EQ(diceSent(*run.app), (std::vector<std::string>{"bet 7 30%", "bet 7 30%",
                                                                         "move 7>8", "move 2>5"}));
                 const auto modern = log.at("click cell :: Modern table");
                 const auto desktop = log.at("click cell :: Desktop table", modern);
                 const auto back = log.at("click cell :: Modern table", desktop);
                 EXPECT_LT(log.at("moveClick", desktop), back);
                 EXPECT_LT(back, log.lines.size());
                 EXPECT_LT(log.at("DiceItemMediator::Clickssss:: ", back), log.lines.size());
             }},
        // Every spin request carries the bet level pressed, one early stop goes
        // out, the machine runs through spin and result states for each result
        // (the refused spin has none), and the buy-in follows the refusal. Mira's
        // rose to Tuan and the player's to Mira, routed from the shop into the
        // slot room, fly badge to badge side by side and both land.
        {.play = "slots",
         .order = {{"SlotSpinHandler:: Not enough credit for this spin. 10", "Request Code::71 "},
                   // The big win's panel opens for the win of 450,000 the picture shows.
                   {"MobileSlotGameView:: big win 450000",
                    "SlotSpinHandler:: Not enough credit for this spin. 10"},
                   {"RoomPlayGiftCommand: gift_rose",
                    "MobileSlotGiftView:: gift gift_rose flies from Left0 to Right0",
                    After("MobileSlotGiftView:: gift gift_rose landed")},
                   {"RoomPlayGiftCommand: gift_rose",
                    "MobileSlotGiftView:: gift gift_rose flies from Left1 to Right1",
                    After("MobileSlotGiftView:: gift gift_rose landed")}},
         .counts = {{"RoomPlayGiftCommand: gift_rose", 2},
                    {"MobileSlotGiftView:: gift gift_rose landed", 2},
                    {"MobileSlotGameView:: big win ", 1}},
         .pictures = {"lobby-gift.png", "lobby-rolling.png", "lobby-bigwin.png", "lobby.png"},
         .check =
             [](const PlayRun& run) {
                 EXPECT_EQ(spinLevels(*run.app),
                           (std::vector<std::int64_t>{1, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
                 EXPECT_EQ(requestsOf(*run.app, 113), 1);
                 std::vector<std::string> expected;
                 for (int i = 0; i < 10; ++i) {
                     expected.insert(expected.end(), {"1", "2"});
                 }
                 EXPECT_EQ(tailsAfter(run.log, "MobileSlotGameMediator:: state "), expected);
             }},
        // The slot room switched to the desktop layout, back to the phone and to
        // the desktop again: every desktop spin is at the top level, and each
        // switch replaces the game screen.
        {.play = "slots-desktop",
         .counts = {{"SlotChangeViewCommand:: the screen MobileSlotGamePrefab gives way to "
                     "DefaultSlotGamePrefab",
                     2},
                    {"SlotChangeViewCommand:: the screen DefaultSlotGamePrefab gives way to "
                     "MobileSlotGamePrefab",
                     1}},
         .pictures = {"lobby-machines.png", "lobby.png"},
         .check =
             [](const PlayRun& run) {
                 const auto& log = run.log;
                 EXPECT_EQ(spinLevels(*run.app), (std::vector<std::int64_t>{5, 5, 5}));
                 EXPECT_EQ(requestsOf(*run.app, 103), 1)
                     << "the desktop machine list asked once for the room's machines";
                 const std::string toDesktop =
                     "SlotChangeViewCommand:: the screen MobileSlotGamePrefab gives way to "
                     "DefaultSlotGamePrefab";
                 const std::string toPhone =
                     "SlotChangeViewCommand:: the screen DefaultSlotGamePrefab gives way to "
                     "MobileSlotGamePrefab";
                 const auto first = log.at(toDesktop);
                 const auto back = log.at(toPhone);
                 EXPECT_LT(log.at("SlotGameMediator:: spin at level 5", first), back);
                 EXPECT_LT(back, log.at(toDesktop, first + 1));
                 EXPECT_LT(log.at("SlotGameMediator:: state 2", log.at(toDesktop, first + 1)),
                           log.lines.size());
             }},
        // The slot bonus on the desktop layout of the second slot room: the
        // board's three picks, a spin per start-bonus press (the trigger and five
        // free spins), the gamble's refused call and Big again, the collect; the
        // desktop screen adds and removes each bonus screen with the state (every
        // bonus screen is the desktop's).
        {.play = "slots-desktop-bonus",
         .order = {{"SlotGameMediator:: state 4", After("SlotGameMediator:: state 6"),
                    After("SlotGameMediator:: state 7"), After("SlotGameMediator:: state 9"),
                    After("SlotGameMediator:: state 7"), After("SlotGameMediator:: state 9"),
                    After("SlotGameMediator:: state 10"), After("SlotGameMediator:: state 11"),
                    After("SlotGameMediator:: state 15"), After("SlotGameMediator:: state 10"),
                    After("SlotGameMediator:: state 16")}},
         .absent = {"the active view has no"},
         .pictures = {"lobby-cards.png", "lobby-freespins.png", "lobby-gamble.png", "lobby.png"},
         .check =
             [](const PlayRun& run) {
                 const SlotBonusRequests bonus(*run.app);
                 std::vector<std::int64_t> levels;
                 for (const auto& r : run.app->Servers().gameRequests()) {
                     if (r.code() == 104) {
                         levels.push_back(nlohmann::json::parse(r.text(111).value_or("{}"))
                                              .value("BetCreditPerLine", std::int64_t{0}));
                     }
                 }
                 EXPECT_EQ(bonus.picks, (std::vector<std::int64_t>{3, 8, 12}));
                 // The trigger and five free spins.
                 EXPECT_EQ(levels, std::vector<std::int64_t>(6, 5));
                 EXPECT_EQ(bonus.calls, (std::vector<std::int64_t>{8, 8}));  // the first refused
                 EXPECT_EQ(requestsOf(*run.app, 107), 1);
             }},
        // The slot bonus on the second slot room: three picks, the free spins from
        // the start press, a refused call and Big again, the collect at the triple
        // offer; then another player's machine from the list and back to the own
        // one.
        {.play = "slots-bonus",
         .order = {{"SlotDoubleDownStartHandler:: The dice are still on the table",
                    "MobileSlotDoubleDownView:: refused; the buttons take presses again"},
                   {"SlotStatusHandler:: machine 3301 of Mira watched",
                    "SlotSpinStopEventHandler"}},
         .pictures = {"lobby-cards.png", "lobby-gamble.png", "lobby.png"},
         .check =
             [](const PlayRun& run) {
                 const auto& log = run.log;
                 const SlotBonusRequests bonus(*run.app);
                 std::vector<std::string> statuses;
                 for (const auto& r : run.app->Servers().gameRequests()) {
                     if (r.code() == 100) {
                         statuses.emplace_back(r.text(124).value_or("?"));
                     }
                 }
                 EXPECT_EQ(bonus.picks, (std::vector<std::int64_t>{3, 8, 12}));
                 // The trigger, then the start press and four free spins after it.
                 EXPECT_EQ(requestsOf(*run.app, 104), 6);
                 EXPECT_EQ(bonus.calls, (std::vector<std::int64_t>{8, 8}));  // the first refused
                 EXPECT_EQ(requestsOf(*run.app, 107), 1);
                 EXPECT_EQ(statuses, (std::vector<std::string>{"", "3301", ""}));
                 std::size_t at = 0;
                 for (const char* state :
                      {"1", "2", "3", "4",  "5",  "6",  "7",  "9",  "7",  "9",  "7",  "9", "7",
                       "9", "7", "9", "10", "11", "12", "13", "14", "15", "10", "16", "0"}) {
                     const std::size_t next =
                         log.at("MobileSlotGameMediator:: state " + std::string(state), at);
                     ASSERT_LT(next, log.lines.size()) << "state " << state;
                     at = next + 1;
                 }
                 EXPECT_LT(log.at("SlotSpinStopEventHandler"),
                           log.at("SlotStatusHandler:: machine 1207 of guest-local played", at));
             }},
        // A bet on Big, the draw of 4, 4, 4 collecting the lost stakes, the
        // settlement paying box by box and the own win to the balance (no own
        // stake on box 4), then the summary rows of that game in both lists (the
        // settlement keeps the list from the smallest win to the largest). The
        // next game: two room gifts routed from the shop, one to the player
        // dealer's avatar; the pile of Big pays One and Two, falls short for
        // Small, and the player dealer's total bet (anchor 21) covers it; no box
        // of the player's flies to the balance. Then the golden pot opened.
        {.play = "dice-extras",
         .order =
             {{"MobileDiceGameMediator:: table state 8",
               After("MobileDiceChipView:: box 3 lost to the table 150000"),
               After("MobileDiceChipView:: box 7 lost to the table 1200000"),
               After("MobileDiceGameMediator:: table state 9"),
               After("MobileDiceChipView:: box 4 payout 1500000 short at anchor 18"),
               After("MobileDiceChipView:: box 8 to the balance"),
               After("MobileDiceWinView:: my row Summary\n<color=#00ff00ff>+2.7M</color>"),
               After("MobileDiceWinView:: all row Mira <color=#00ff00ff>+200k</color>"),
               After("MobileDiceWinView:: all row Tuan <color=#00ff00ff>+2M</color>"),
               After("MobileDiceWinView:: all row guest-local <color=#00ff00ff>+2.7M</color>"),
               After("RoomPlayGiftCommand: gift_rose"),
               After("MobileDiceGiftView:: gift gift_rose flies from Left0 to Right0"),
               After("MobileDiceGiftView:: gift gift_rose flies from Left1 to BtnPlayerDealer"),
               After("MobileDiceGiftView:: gift gift_rose landed"),
               After("MobileDiceChipView:: box 8 lost to the table 3000"),
               After("MobileDiceChipView:: box 1 payout 1000 from anchor 18"),
               After("MobileDiceChipView:: box 2 payout 1000 from anchor 18"),
               After("MobileDiceChipView:: box 7 payout 2500 short at anchor 18"),
               After("MobileDiceChipView:: box 7 payout 2500 from anchor 21"),
               After("MobileDiceWinView:: all row Dealer: Kai\n<color=#ff0000ff>-1.5k</color>")}},
         .counts = {{"MobileDiceWinView:: my row", 1}, {"to the balance", 1}},
         .absent = {"MobileDiceChipView:: box 4 to the balance"},
         .pictures = {"lobby-chips.png", "lobby-gift.png"}},
        // The tournament room: a bet without credit opens the registration in
        // place of the buy-in, the registration goes out once and closes the
        // pop-up, the start removes nothing but starts the play clock, and the
        // bar's contestants button asks for the list.
        {.play = "dice-tour",
         .order = {{"AddPrefabCommand:: DiceTourBarPrefab",
                    "AddPrefabCommand:: TourUserRegisterPrefab",
                    "TourDiceUserRegisterMediator onBuyIn::",
                    "RemovePrefabCommand:: TourUserRegisterPrefab",
                    "TourDiceViewControllerMediator:: state_tour_start",
                    "AddPrefabCommand:: DiceTourUserListPrefab"}},
         .counts = {{"PrefabModel:: ADD DiceTourTopBarPrefab", 1},
                    {"PrefabModel:: ADD DiceTourBottomBarPrefab", 1}},
         .absent = {"AddPrefabCommand:: BuyInPrefab", "TemplateLibrary::instantiate"},
         .pictures = {"lobby-registration.png", "lobby.png"},
         .check =
             [](const PlayRun& run) {
                 EXPECT_EQ(diceRequests(*run.app, {71, 100, 109, 110, 111, 112, 113, 114, 115}),
                           (std::vector<std::string>{"114 dice-4a", "115 dice-4a"}));
             }},
        // The tournament's host: the bar's setting button opens the host controls,
        // which close and open registration and send the invitation with the
        // room. Back in the room, which now waits for a set-up, the host sets up a
        // Killer tournament for 18:30 on a day picked in the calendar, opens
        // registration, registers from the lobby, starts and stops it, sees the
        // winners and resets; the screens by state, through to the waiting
        // screen again.
        {.play = "dice-tour-host",
         .order = {{"AddPrefabCommand:: DiceTourControllerPrefab", "Request Code::110 "},
                   {"TourDiceViewControllerMediator:: state_tour_waiting",
                    "AddPrefabCommand:: DiceTourSettingPrefab",
                    "TourDiceViewControllerMediator:: state_tour_initialize",
                    "AddPrefabCommand:: TourInitializePrefab",
                    // Registration opens (state 13), then closes (12) before the start.
                    After("TimeToStartTheTourInSec 1800 state state_tour_registration"),
                    After("TourDiceViewControllerMediator:: state_tour_initialize"),
                    After("TourDiceViewControllerMediator:: state_tour_start"),
                    "AddPrefabCommand:: TourShowWinnerPrefab"}},
         .counts = {{"TourDiceViewControllerMediator:: state_tour_waiting", 2},
                    // The lobby stays through registration, until the start.
                    {"RemovePrefabCommand::Completed :: TourInitializePrefab", 1}},
         .pictures = {"lobby-controls.png", "lobby-setting.png", "lobby-tour-lobby.png",
                      "lobby-registration-open.png", "lobby-contestants.png", "lobby-winners.png"},
         .check =
             [](const PlayRun& run) {
                 EXPECT_EQ(diceRequests(*run.app, {108, 109, 110, 111, 112, 113, 114}),
                           (std::vector<std::string>{"110 dice-4a", "109 dice-4a", "108 dice-4a",
                                                     "109 dice-4a", "114 dice-4a", "110 dice-4a",
                                                     "111 dice-4a", "112 dice-4a", "113 dice-4a"}));
                 std::vector<nlohmann::json> invitations;
                 std::vector<nlohmann::json> setUps;
                 for (const auto& r : run.app->Servers().gameRequests()) {
                     if (r.code() == 79 && r.text(42) == "MainModule") {
                         invitations.push_back(nlohmann::json::parse(r.text(35).value_or("{}")));
                     }
                     if (r.code() == 108) {
                         setUps.push_back(nlohmann::json::parse(r.text(124).value_or("{}")));
                     }
                 }
                 ASSERT_EQ(invitations.size(), 1u);
                 const auto& room = invitations.front();
                 EXPECT_EQ(room.value("RoomID", ""), "dice-4a");
                 EXPECT_EQ(room.value("RoomType", 0), 4);
                 EXPECT_EQ(room.value("Name", ""), "Dice Tour");
                 EXPECT_EQ(room.value("Description", ""), "Join and Play");
                 // The set-up as the server received it: the chosen kind and start,
                 // the default play time.
                 ASSERT_EQ(setUps.size(), 1u);
                 const auto& item = setUps.front();
                 EXPECT_EQ(item.value("Type", 0), 3);
                 EXPECT_EQ(item.value("TourTimeInSec", 0), 3600);
                 EXPECT_EQ(item.value("Winner1Percent", 0), 70);
                 const auto seconds =
                     std::chrono::seconds(item.value("TimeToStartTheTourInSec", 0));
                 EXPECT_GT(seconds, std::chrono::hours(24));
                 EXPECT_LT(seconds, std::chrono::hours(24 * 62));
                 // Sent while the run went on, so the start lies at 18:30 local time
                 // in that window.
                 const auto dayOf = [](std::chrono::system_clock::time_point t) {
                     return t - std::chrono::floor<std::chrono::days>(t);
                 };
                 const auto earliest = dayOf(run.began + seconds);
                 const auto latest = dayOf(run.ended + seconds + std::chrono::seconds(1));
                 const auto target = std::chrono::hours(18) + std::chrono::minutes(30);
                 EXPECT_LE(earliest, target);
                 EXPECT_GE(latest, target);
             }},
        // The layout switcher in a dice room: the classic frame's button opens it,
        // the chosen clock layout replaces the frame once the switcher is gone,
        // and the new frame's own button opens the switcher again.
        {.play = "room-views",
         .room = true,
         .order = {{"click cell :: Table with clock",
                    "RemovePrefabCommand::Completed :: GameViewSwitcherPrefab",
                    "GameChangeViewCommand:: Table with clock"}},
         .counts = {{"PrefabModel:: ADD GameViewSwitcherPrefab", 2},
                    {"RemovePrefabCommand::Completed :: GameViewSwitcherPrefab", 2}},
         .absent = {"clock_update needs whole seconds"}},
        // The private room: a wrong key is refused by the server (message box,
        // the room closes without a leave), the right one seats the player; the
        // typed keys and the room's own key never reach the log.
        {.play = "room-key",
         .room = true,
         .order = {{"RoomJoinMediator OnRegister", "RoomJoinHandler::Error : Wrong room key.",
                    "RoomState RoomJoinedStateCommand:: dice-1b"}},
         .counts = {{"Request Code::64 ", 2}},
         .check =
             [](const PlayRun& run) {
                 // The refused room went without a leave; the seated one leaves as the
                 // client ends.
                 EXPECT_GT(run.log.at("Request Code::65 "),
                           run.log.at("RoomState RoomJoinedStateCommand:: dice-1b"));
             }},
        // The room chat in a dice room: a line, the sticker panel, a sticker; both
        // go out as room lines and come back from the server.
        {.play = "room-chat",
         .room = true,
         .counts = {{"Request Code::76 ", 2}, {"Good evening, table", 1, true}}},
        // The room users play in a Tien Len room: a seat opens that player's card,
        // closed; the bottom bar's chat button opens the user list beside the chat.
        {.play = "room-users",
         .room = true,
         .order = {{"AddPrefabCommand:: Name:: MobileRoomBottom",
                    After("AddPrefabCommand:: RoomUserInfoPrefab"), After("OnClickRoomChat"),
                    After("AddPrefabCommand:: UserListPrefab")}},
         .absent = {"Prefab Not Found:: User"}},
        // Another player's line shows in the balloon while the panel is closed (a
        // line while the panel is open is not previewed), the bottom bar's chat
        // button opens the list beside the chat, and a row asks for the profile
        // (34). The dice table's golden pot comes with its second part.
        {.play = "room-balloon",
         .room = true,
         .order = {{"RoomMobileBottomView::ShowMsg DeReDe: Good luck, everyone!", "OnClickRoomChat",
                    "RoomUserListAndChatMediator OnRegister", "AddPrefabCommand:: UserListPrefab",
                    "UserProfileHandler::Execute request ***"}},
         .absent = {"RoomMobileBottomView::ShowMsg Welcome Mira!", "Prefab Not Found:: User"},
         .check =
             [](const PlayRun& run) {
                 EXPECT_EQ(run.log.count("the active view has no"),
                           run.log.count("the active view has no DiceProgressivePrefab"));
             }},
        // The own profile saves status and avatar (67; female (3) and away (2) go
        // with the chosen avatar), the top bar follows the returned user, and a
        // global chat line goes out (38) and comes back from the server with
        // another player's answer (212).
        {.play = "profiles",
         .order = {{"UpdateUserProfileCommand Playing cards every evening 3 2",
                    "UpdateUserProfileHandler::Execute reply  0", "GlobalChatMediator::OnRegister",
                    "Request Code::38 "}},
         .counts = {{"Request Code::67 ", 1},
                    {"TopBarView::UpdateUser", 2, true},
                    {"GlobalChatView::LoopListViewItem2::noroomItem", 2, true}},
         .absent = {"Prefab Not Found:: UserInfoPrefab"},
         .pictures = {"lobby.png"}},
        // A sticker goes out, a line's sender opens as another player's profile
        // (34), and the report (76) is confirmed only by the reply.
        {.play = "report",
         .order = {{"Request Code::34 ", "PrefabModel:: ADD OtherProfilePrefab",
                    "ReportUserHandler::Execute request Report player Mira - Cheating",
                    "ReportUserHandler::Execute reply  0"}},
         .counts = {{"Request Code::38 ", 1}},
         .check =
             [](const PlayRun& run) {
                 EXPECT_LT(run.log.at("ReportUserHandler::Execute reply  0"),
                           run.log.at("play report done"))
                     << "the play waits for the thank-you, which follows the reply";
             }},
        // A global chat line's avatar asks for the sender (34, addressed to the
        // users module) and opens the users module's pop-up, made from its own
        // pack, not the lobby's own-profile template of the same name (the own
        // profile stays shut).
        {.play = "user-info",
         .order = {{"load from asset bundles UsersModule/Prefabs/UserInfoPrefab.prefab",
                    "PrefabModel:: ADD UserInfoPrefab", "UserInfoHandler Requestxxx :: u-m...",
                    "UserInfoHandler response ReturnCode:: 0", "UserInfoView::ShowUser Mira"}},
         .counts = {{"PrefabModel:: ADD UserInfoPrefab", 1}},
         .absent = {"MobileView/Prefabs/UserInfoPrefab", "Prefab Not Found:: UserInfoPrefab",
                    "UserInfoHandler Error"},
         .pictures = {"lobby.png"}},
        // The bank module loads with the lobby and its status reply, not the
        // login's bank (which no longer fills it), fills the top bar; the gift
        // from another player arrives as a message and raises the coins, the gift
        // addressed to someone else changes nothing. Then a chat sender's profile
        // gives gems: the transfer (37) goes out from the give dialog behind the
        // waiting overlay, and its reply updates the bank before the message
        // tells of it.
        {.play = "bank",
         .order = {{"TopBarMediator bankUpdate:: 4200000000 ",
                    "TopBarMediator bankUpdate:: 4201500000 ",
                    "TransferEventHandler:: dropped, the recipient is another user"},
                   {"TopBarMediator bankUpdate:: 4201500000 ",
                    After("PrefabModel:: ADD OtherProfilePrefab"),
                    After("PrefabModel:: ADD BankGivePrefab"),
                    After("PrefabModel:: ADD WaitingPrefab"), After("Request Code::37 "),
                    After("BankTransferHandler response"),
                    After("TopBarMediator bankUpdate:: 4200000000 "),
                    After("BankTransferHandler:: message Transfer success.")}},
         .counts = {{"Request Code::36 ", 1},
                    {"Request Code::37 ", 1},
                    {"TopBarMediator bankUpdate:: ", 3}},
         .absent = {"TopBarMediator bankUpdate:: 1250000 ",
                    "TopBarMediator bankUpdate:: 99999999999 "},
         .pictures = {"lobby-give.png", "lobby.png"}},
        // A chat sender's profile opens the gift shop; the private rose is booked
        // with 52 (the bank follows the booking), comes back as 211 and plays
        // small from the own avatar to the other player before a stranger's
        // fireworks, which the booking's reply sent a moment later. The offline
        // gift shows once, at the first catalogue.
        {.play = "gifts",
         .order = {{"GlobalGiftView:: offline gift p_rose",
                    After("PrefabModel:: ADD OtherProfilePrefab"),
                    After("AddPrefabCommand:: GiftShopPrefab"), After("Request Code::52 "),
                    After("TopBarMediator bankUpdate:: 4199997500 ")},
                   {"GlobalGiftView:: offline gift p_rose",
                    After("PrefabModel:: ADD OtherProfilePrefab"),
                    After("AddPrefabCommand:: GiftShopPrefab"), After("Request Code::52 "),
                    After("GlobalGiftView:: small p_rose from guest-local to Mira"),
                    After("GlobalGiftView:: big g_fireworks for Lan")}},
         .counts = {{"Request Code::52 ", 1}, {"GlobalGiftView:: offline gift", 1}},
         .pictures = {"lobby-shop.png", "lobby-playing.png"}},
        // The module asks for its status with the lobby; the button opens the
        // wheel, the free spin goes out, the wheel stops on the scenario's prize
        // with its sounds, and the prize reaches the top bar after the reply.
        {.play = "bonus",
         .counts = {{"Request Code::49 ", 1}},
         .pictures = {"lobby-button.png", "lobby.png"},
         .check =
             [](const PlayRun& run) {
                 const auto& log = run.log;
                 const auto status = log.at("Request Code::48 ");
                 const auto prizes = log.at("StatusHandler:: 8 prizes", status);
                 const auto opened = log.at("PrefabModel:: ADD BonusPrefab", prizes);
                 const auto spin = log.at("Request Code::49 ", opened);
                 const auto whirr = log.at("PlaySound::slot_spin_start", opened);
                 const auto won = log.at("SpinHandler:: won coin-100m 100000000", spin);
                 const auto chime = log.at("PlaySound::slot_win", won);
                 const auto bank = log.at("TopBarMediator bankUpdate:: 4301500000 ", won);
                 EXPECT_LT(whirr, won);
                 EXPECT_LT(chime, log.lines.size()) << "the win's sound";
                 EXPECT_LT(bank, log.lines.size()) << "status, prizes, wheel, spin, win, bank";
             }},
        // After the free spin the button counts down; a quick spin is refused
        // while the coins fall short of its cost, sent once the spin's prize has
        // come, and the server's refusal stops the wheel with its text.
        {.play = "bonus-refusals",
         .order = {{"Request Code::49 ", After("BonusWaitingStateCommand"),
                    After("BonusView:: quick spin refused: Not enough Coins"),
                    After("TopBarMediator bankUpdate:: 4301500000 "), After("Request Code::49 "),
                    After("SpinHandler:: refused: The wheel needs a rest. Come back later!")}},
         .counts = {{"Request Code::49 ", 2}},
         .pictures = {"lobby-countdown.png"}},
        // The browser variant against the local servers: the Tien Len tile opens
        // the desktop room list.
        {.play = "browser-lobby",
         .options = {"--platform", "browser", "--verbose"},
         .order = {{"CenterBackground:: rooms of game type 5", "Request Code::66 "}},
         .counts = browserCounts({}),
         .pictures = {"lobby.png"},
         .check = onlyTheLoadingScreenComesBeforeItsPack},
        // ... and a tapped room is joined as the list closes; the room is real:
        // its table asks for the status and is replayed.
        {.play = "browser-join",
         .options = {"--platform", "browser", "--verbose"},
         .order = {{"CenterBackground:: rooms of game type 5", "Request Code::66 ",
                    "RoomState JoinRoomCommand::tl-101", "TienLenStatusHandler:: reply 0"}},
         .counts = browserCounts({{"RemovePrefabCommand:: RoomListPrefab", 1, true}}),
         .absent = {"ForwardJoinRoomCommand::moduleItem is null"},
         .pictures = {"lobby.png"},
         .check = onlyTheLoadingScreenComesBeforeItsPack},
        // The registration play from the login screen: the server refuses the
        // first name with its text and accepts the second; the run ends on the
        // success panel. No log line carries the typed password or the request's
        // JSON.
        {.play = "register",
         .order = {{"RegisterStateMachine Entered:: register_error",
                    "RegisterStateMachine Entered:: register_success"}},
         .counts = {{"Request Code::71 ", 2}},
         .absent = {"Register Module Disabled", "Prefab Not Found:: RegisterPrefab",
                    "Prefab Not Found:: WaitingPrefab", "Secret123", "\"Password\""},
         .pictures = {"lobby.png"}},
        // The scenario refuses the first address, the refusal shows, the next
        // address is accepted.
        {.play = "forget-password",
         .order = {{"RegisterStateMachine Entered:: forget_password_error",
                    "RegisterStateMachine Entered:: forget_password_success"}},
         .counts = {{"Request Code::72 ", 2}}},
        // The friends module loads with the lobby, the list arrives and the
        // machine rests in ready; the server's timed events change the list, the
        // forged one and the blocked user's line are dropped, and no private text
        // reaches the log.
        {.play = "friends-core",
         .order = {{"FriendListHandler:: list held: 3 friends, 1 received, 1 sent, 1 blocked, 0 "
                    "blocked by others, 1 denied",
                    "FriendStateMachine StateChanged:: ready",
                    "SendFriendRequestEventHandler:: Nova",
                    "SendFriendRequestEventHandler:: dropped a friendship of other",
                    "AcceptFriendRequestEventHandler:: "}},
         .counts = {{"PrivateChatEventHandler:: m-lena-1 length 15", 1},
                    {"FriendListModel::IsBlockedByMe:: u-...", 1, true}},
         // No private text, and no line names a player by the whole key.
         .absent = {"Are you coming?", "Let me in", "See you tonight", "Join my table",
                    "Where are you?", "u-rex"}},
        // The own profile's upload button opens the upload module's pop-up, the
        // path prompt hands the sample JPEG to the desktop picker, Save posts the
        // picker's square to the local host, which stores exactly those bytes,
        // the profile update (67) carries the file's name, and the top bar shows
        // the stored picture the returned user names.
        {.play = "avatar",
         .counts = {{"Request Code::67 ", 1}},
         .pictures = {"lobby.png"},
         .check =
             [](const PlayRun& run) {
                 const auto& log = run.log;
                 const auto picked = filesIn(run.dir.path() / "data" / "picker");
                 const auto stored = filesIn(run.dir.path() / "data" / "devserver-avatars");
                 ASSERT_EQ(picked.size(), 1u);
                 ASSERT_EQ(stored.size(), 1u);
                 EXPECT_EQ(fileText(stored[0]), fileText(picked[0]));
                 const std::string square = fileText(picked[0]);
                 ASSERT_GT(square.size(), 24u);
                 EXPECT_EQ(square.substr(1, 3), "PNG");
                 EXPECT_EQ(square.substr(16, 8), std::string("\0\0\x02\0\0\0\x02\0", 8))
                     << "512 x 512";
                 const std::string fileName = stored[0].stem().string();
                 EXPECT_EQ(fileName.size(), 25u);
                 const auto prompted = log.at("DesktopPhotoPicker:: chosen");
                 const auto saved = log.at("UploadAvatarCommand .png " + fileName + " image/png");
                 const auto received = log.at("Received: status 200");
                 const auto update = log.at("Request Code::67 ");
                 const auto replied = log.at("UpdateUserProfileHandler::Execute reply  0");
                 EXPECT_LT(prompted, saved);
                 EXPECT_LT(saved, received);
                 EXPECT_LT(received, update);
                 EXPECT_LT(update, replied);
                 EXPECT_LT(replied, log.lines.size());
                 const auto shown = log.at("/images/avatars/" + fileName + ".png 3", replied);
                 EXPECT_LT(shown, log.lines.size())
                     << "the top bar fetched and decoded the stored picture";
                 for (const auto& line : log.lines) {
                     if (line.find("pload") != std::string::npos ||
                         line.find("AVATAR") != std::string::npos) {
                         EXPECT_EQ(line.find("local-guest"), std::string::npos) << line;
                     }
                 }
             }},
        // The request that arrives while the window is closed blinks the lobby's
        // friends button, the button opens the window on the scenario's friends,
        // the Pending tab shows the requests and blinks for the one arriving while
        // it is open (the request queued while the window was closed blinks the
        // tab as it opens), and deny-all, confirmed, sends 64 and empties the
        // Pending tab. A handler logs once the models have announced the event.
        {.play = "friends-deny-all",
         .order =
             {{"MobileFriendButtonView:: blinks", "SendFriendRequestEventHandler:: Nova",
               "MobileFriendButtonMediator OnClick:: ", "MobileFriendListView:: Friend(4) shown 4",
               "MobileFriendListView:: Pending tab blinks",
               "MobileFriendListView:: Pending(2) shown 2", "SendFriendRequestEventHandler:: Sol",
               "Request Code::64 ", "MobileFriendListView:: Pending(0) shown 0"}},
         .counts = {{"Request Code::64 ", 1}},
         .check =
             [](const PlayRun& run) {
                 const auto& log = run.log;
                 const auto pending = log.at("MobileFriendListView:: Pending(2) shown 2");
                 const auto queued = log.at("MobileFriendListView:: Pending tab blinks");
                 const auto tabBlink =
                     log.at("MobileFriendListView:: Pending tab blinks", queued + 1);
                 EXPECT_LT(pending, tabBlink);
                 EXPECT_LT(tabBlink, log.at("Request Code::64 "));
             }},
        // The top bar's shop button opens the shop over the lobby, the gem pack
        // (the first gem row, after every coin row) is bought with coins, and only
        // the server's reply changes the top bar.
        {.play = "shop",
         .order = {{"InternalPurchaseHandler send QuorvaStore gem_100",
                    "TopBarMediator bankUpdate:: 4197500000 "}},
         .counts = {{"Request Code::50 ", 1},
                    {"Request Code::52 ", 1},
                    {"InternalPurchaseHandler booked gem_100", 1},
                    {"TopBarMediator bankUpdate:: 4197500000 ", 1}},
         .pictures = {"lobby.png"}},
        // The open shop with coin and gem packs, no gift; its picture is kept
        // beside the test's build.
        {.play = "shop-open",
         .counts = {{"ShopCellView:: picture ", 5}},
         .check =
             [](const PlayRun& run) {
                 const auto picture =
                     std::filesystem::path(QUORVA_TEST_OUTPUT_DIR) / "shop-open.png";
                 std::filesystem::copy_file(run.dir.path() / "lobby.png", picture,
                                            std::filesystem::copy_options::overwrite_existing);
                 EXPECT_GT(std::filesystem::file_size(picture), 0u);
             }},
        // On the desktop a money pack is paid on the web: the approval link of 51
        // goes to the opener (a headless run only notes it), the other link does
        // not.
        {.play = "shop-web",
         .counts = {{"Request Code::51 ", 1}, {"Request Code::52 ", 0}, {"PaymentLinks:: ", 1}},
         .check =
             [](const PlayRun& run) {
                 const auto opened =
                     run.log.lines.at(run.log.at("PaymentLinks:: browser http://127.0.0.1:"));
                 EXPECT_TRUE(opened.ends_with("/payment")) << opened;
             }},
        // A friend's chat from the list: two pages read, a line and a sticker sent
        // and answered, a public line; each send is echoed and answered, all four
        // lines reach the open chat.
        {.play = "friend-chat",
         .order = {{"Request Code::62 ", After("Request Code::62 "),
                    "MobileChatMediator::OnSend :: type 0", "PrivateChatEventHandler:: m-reply-1",
                    "MobileChatMediator::OnSend :: type 5", "PrivateChatEventHandler:: m-reply-2",
                    "MobileChatMediator::OnSend :: type 2"}},
         .counts = {{"Request Code::62 ", 2},
                    {"Request Code::54 ", 2},
                    {"Request Code::38 ", 1},
                    {"MobileChatMediator::OnNewMessage :: ", 4}}},
        {.play = "friend-card",
         .order = {{"MobileFriendControlBarMediator::OnRegister",
                    "MobileFriendDetailMediator::OnRegister"}}},
        // A row of the Pending tab opens the request's card after the Friend tab's
        // rows were recycled; accept opens the new friend's chat.
        {.play = "friend-accept",
         .order = {{"MobileFriendDetailMediator::OnRegister",
                    "MobileFriendDetailMediator::OnAccept u-", "OnAcceptFriendRequestSuccess"}}},
        {.play = "friend-follow",
         .order = {{"MobileFriendControlBarMediator::OnRegister",
                    "ForwardJoinRoomCommand2::otherRoomItem.RoomType::4"}}},
        // The sample text's three pages through the result list, the last to "No
        // more Results" (the load-more row's clicks each ask one page).
        {.play = "user-search",
         .order = {{"MobileSearchUserMediator::OnSearch pla",
                    After("MobileSearchUserDetailMediator::OnRegister"),
                    After("SearchUserSuccessStateCommand:: paging 103 50 50 2 3"),
                    After("SearchUserSuccessStateCommand:: paging 103 3 50 3 3")}}},
        // A friend request to a found player, an online search; the play ends on
        // the found friend's chat.
        {.play = "user-search-friends",
         .order = {{"MobileSearchUserDetailMediator::OnFriendRequest u-...",
                    After("Request Code::56"), After("MobileSearchUserMediator::OnSearch ...")}}},
    };
}

class ClientRoadPlay : public ::testing::TestWithParam<PlayRow> {};

TEST_P(ClientRoadPlay, Run) {
    const PlayRow& row = GetParam();
    PlayRun run(row);
    if (row.fails) {
        EXPECT_NE(run.exit, 0);
    } else {
        ASSERT_EQ(run.exit, 0);
    }
    row.verify(run);
}

INSTANTIATE_TEST_SUITE_P(ClientRoad, ClientRoadPlay, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<PlayRow>& info) {
                             std::string name = info.param.testName();
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace quorva::client
