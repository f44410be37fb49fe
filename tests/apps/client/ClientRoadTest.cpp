// The client program against its embedded local servers, played headless from
// start-up to the lobby as a player would.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "apps/client/ClientOptions.h"
#include "common/config/RuntimePlatform.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "platform/fsm/EnumNames.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/settings/EncryptedFileCredentialStore.h"
#include "platform/settings/MemoryKeyVault.h"
#include "platform/store/ScriptedStore.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/ParameterKey.h"
#include "tests/support/GoldenPicture.h"
#include "tests/support/Poll.h"
#include "tools/devserver/game/GameServer.h"

namespace quorva::client {
namespace {

using common::MainStates;
using testing::TempDir;

ClientOptions optionsFor(const TempDir& dir, std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless", "--data", (dir.path() / "data").string(),
                                  "--screenshot", (dir.path() / "lobby.png").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string error;
    auto options = ClientOptions::Parse(args, error);
    EXPECT_TRUE(options) << error;
    return options.value_or(ClientOptions{});
}

// The remembered logins' key goes to a scripted vault, never to a desktop's.
std::unique_ptr<settings::IKeyVault> scriptedVault(const std::filesystem::path&) {
    return std::make_unique<settings::MemoryKeyVault>();
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ClientRoad, TermsAndGuestLoginReachTheLobby) {
    TempDir dir;
    ClientApp app(optionsFor(dir, {}), scriptedVault);
    ASSERT_EQ(app.run(), 0);

    const std::vector<common::MainStates> road{
        common::MainStates::initialize,
        common::MainStates::load_config,
        common::MainStates::load_config_success,
        common::MainStates::load_asset_config,
        common::MainStates::load_asset_config_success,
        common::MainStates::load_asset,
        common::MainStates::load_asset_success,
        common::MainStates::connect,
        common::MainStates::connect_waiting,
        common::MainStates::connect_success,
        common::MainStates::load_module_list,
        common::MainStates::login,
        common::MainStates::login_waiting,
        common::MainStates::login_success,
        common::MainStates::ready,
    };
    EXPECT_EQ(app.Entered(), road);

    const auto& screens = app.ScreensAtReady();
    for (const char* shown : {"TopBarPrefab", "ErrorPrefab", "MessagePrefab"}) {
        EXPECT_TRUE(has(screens, shown)) << shown;
    }
    for (const char* gone :
         {"ConnectPrefab", "LoginPrefab", "WaitingPrefab", "LoadingPrefab", "ConnectFailPrefab"}) {
        EXPECT_FALSE(has(screens, gone)) << gone;
    }
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
    // The terms were accepted by the click, and remembered.
    std::ifstream settings(dir.path() / "data" / "settings.json");
    const std::string saved((std::istreambuf_iterator<char>(settings)), {});
    EXPECT_NE(saved.find("Term"), std::string::npos) << saved;
}

// Listens on 127.0.0.1 and never accepts: connections are made and never answered.
struct SilentHost {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    SilentHost() {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        if (bind(socket, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
            listen(socket, 8) == 0 &&
            getsockname(socket, reinterpret_cast<sockaddr*>(&at), &length) == 0) {
            port = ntohs(at.sin_port);
        }
    }
    ~SilentHost() { close(socket); }
};

// The share of pixels that are not near black.
double litShare(const image::Image& picture) {
    std::size_t lit = 0;
    for (std::size_t i = 0; i + 3 < picture.pixels.size(); i += 4) {
        lit += (picture.pixels[i] + picture.pixels[i + 1] + picture.pixels[i + 2]) > 60 ? 1 : 0;
    }
    return static_cast<double>(lit) / static_cast<double>(picture.pixels.size() / 4);
}

// A configuration host that never answers: the first frame already shows the loading screen,
// and a while later it still moves (the spinner), so the wait is seen to go on.
TEST(ClientRoad, TheFirstFrameShowsTheLoadingScreenAndAWaitShowsActivity) {
    SilentHost host;
    ASSERT_NE(host.port, 0);
    TempDir dir;
    ClientApp app(optionsFor(dir, {"--config-host", "127.0.0.1:" + std::to_string(host.port)}),
                  scriptedVault);
    const auto first = dir.path() / "first.png";
    const auto later = dir.path() / "later.png";
    const auto start = std::chrono::steady_clock::now();
    app.WatchFrames([&](int frame) {
        if (frame == 1) {
            EXPECT_TRUE(app.Picture(first.string()));
            return true;
        }
        if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1200)) {
            return true;
        }
        EXPECT_TRUE(app.Picture(later.string()));
        EXPECT_EQ(app.State(), MainStates::load_config);
        return false;
    });
    ASSERT_EQ(app.run(), 0);
    const auto a = testing::readPicture(first);
    const auto b = testing::readPicture(later);
    ASSERT_TRUE(a && b);
    EXPECT_GT(litShare(*a), 0.5);
    EXPECT_NE(a->pixels, b->pixels);
}

// On a first start (no packs kept) the road shows the waiting overlay while the configuration
// comes and the built-in loading screen while the packs come, as the client starts them.
TEST(ClientRoad, AFirstStartShowsTheWaitingOverlayThenTheBuiltInLoadingScreen) {
    TempDir dir;
    ClientApp app(optionsFor(dir, {}), scriptedVault);
    std::set<std::string> seen;  // "state screen"
    app.WatchFrames([&](int) {
        for (const auto& screen : app.ShownScreens()) {
            seen.insert(std::string(fsm::enumName(app.State())) + " " + screen);
        }
        return true;
    });
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(seen.contains("load_config WaitingPrefab"));
    EXPECT_TRUE(seen.contains("load_asset LoadingPrefab"));
    EXPECT_FALSE(seen.contains("ready LoadingPrefab"));
}

// Log-out against the local servers: the server lets the player go, the connection closes,
// and the road comes back to the login screen.
TEST(ClientRoad, TheLogOutPlayLeavesTheLobbyForTheLoginScreen) {
    TempDir dir;
    ClientApp app(optionsFor(dir, {"--play", "logout"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const auto& entered = app.Entered();
    const auto out = std::find(entered.begin(), entered.end(), MainStates::logout);
    ASSERT_NE(out, entered.end());
    const std::vector<MainStates> after(out, entered.end());
    for (const auto state : {MainStates::logout_success, MainStates::disconnected,
                             MainStates::initialize, MainStates::connect}) {
        EXPECT_NE(std::find(after.begin(), after.end(), state), after.end())
            << fsm::enumName(state);
    }
    EXPECT_EQ(after.back(), MainStates::login);
    EXPECT_EQ(std::count(after.begin(), after.end(), MainStates::ready), 0);
}

// The lobby shell's screens open from the top bar and close, one after the
// other; the play ends once the coin log holds the server's history.
TEST(ClientRoad, TheLobbyShellPlayOpensEveryScreenAndEndsOnTheCoinLog) {
    TempDir dir;
    ClientApp app(optionsFor(dir, {"--play", "lobby-shell"}));
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(has(app.ScreensAtReady(), "TopBarPrefab"));
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
    // The sound model's volume and the settings model's switches are kept on the device.
    std::ifstream settings(dir.path() / "data" / "settings.json");
    const std::string saved((std::istreambuf_iterator<char>(settings)), {});
    for (const char* key : {"volume", "setting_is_room_chat", "setting_is_special_gift"}) {
        EXPECT_NE(saved.find(key), std::string::npos) << key;
    }
}

// Runs that cannot reach the lobby end non-zero with the reason, without
// trying again.
TEST(ClientRoad, AFailedRoadEndsNonZeroWithTheReason) {
    struct Row {
        const char* name;
        const char* scenario;         // none: a configuration host nobody listens on
        common::MainStates failedIn;  // entered once; the play ends there
        const char* reason;
    };
    const Row rows[] = {
        {"guest login refused",
         R"({"application": "QuorvaServer", "operations": {
               "43": {"returnCode": 0, "parameters": {"45": {"json": []}}},
               "30": {"returnCode": 7, "debugMessage": "guests are closed today"}}})",
         common::MainStates::login_error, "guests are closed today"},
        {"no configuration host", nullptr, common::MainStates::disconnected, "Load Config Failed"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        std::vector<std::string> extra;
        if (row.scenario != nullptr) {
            const auto file = dir.path() / "scenario.json";
            std::ofstream(file) << row.scenario;
            extra = {"--scenario", file.string()};
        } else {
            extra = {"--config-host", "127.0.0.1:1"};
        }
        ClientApp app(optionsFor(dir, extra), scriptedVault);
        ::testing::internal::CaptureStderr();
        const int code = app.run();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(code, 0);
        const auto& entered = app.Entered();
        EXPECT_EQ(std::count(entered.begin(), entered.end(), row.failedIn), 1);
        EXPECT_EQ(std::count(entered.begin(), entered.end(), common::MainStates::ready), 0);
        EXPECT_NE(err.find(row.reason), std::string::npos) << err;
        EXPECT_TRUE(app.ScreensAtReady().empty());
    }
}

// The log lines of one run, in order.
struct RunLog {
    std::vector<std::string> lines;
    RunLog() {
        log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~RunLog() { log::setSink({}); }
    int count(std::string_view part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return l.find(part) != std::string::npos;
        }));
    }
    // Where the first line holding part is, from line `from` on; lines.size() when none does.
    std::size_t at(std::string_view part, std::size_t from = 0) const {
        from = std::min(from, lines.size());
        const auto it =
            std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                         [&](const auto& l) { return l.find(part) != std::string::npos; });
        return static_cast<std::size_t>(it - lines.begin());
    }
};

// The tail of each line holding `mark`, in order (a table state per line).
std::vector<std::string> tailsAfter(const RunLog& log, std::string_view mark) {
    std::vector<std::string> tails;
    for (const auto& line : log.lines) {
        if (const auto at = line.find(mark); at != std::string::npos) {
            tails.push_back(line.substr(at + mark.size()));
        }
    }
    return tails;
}

// A Texas hold'em bet request as "BetType amount".
std::string texasBet(const devserver::ReceivedRequest& r) {
    const auto bet = nlohmann::json::parse(r.request.parameters.text(100).value_or("{}"));
    return std::to_string(bet.value("BetType", -1)) + " " +
           std::to_string(bet.value("amount", std::int64_t{-1}));
}

// The room-list play against the local servers: the module loads with the
// lobby, its tiles show the scenario's games, a tap asks once for the rooms,
// both parts arrive and the controller names the room screen of its table.
TEST(ClientRoad, TheRoomListPlayTapsAGameAndGetsItsRoomsInTwoParts) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "roomlist", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);

    // Each tile in view with its picture and name, in the scenario's order (the
    // fifth, Video Chat, comes into view when the list scrolls).
    const char* tiles[] = {"game/tienlen index::0 name:: Tien Len",
                           "game/texas index::1 name:: Texas Hold'em",
                           "game/dice index::2 name:: Dice", "game/slots index::3 name:: Slots"};
    for (const char* tile : tiles) {
        EXPECT_GE(log.count(std::string("iconUrl:: ") + tile), 1) << tile;
    }
    EXPECT_EQ(log.count("Request Code::47 "), 1);
    EXPECT_EQ(log.count("Request Code::66 "), 1);
    const auto tapped = log.at("MobileRoomTypeMediator2 :: cellClick");
    const auto sent = log.at("Request Code::66 ");
    const auto first = log.at("RoomListHandler:: tl-101");
    const auto last = log.at("RoomListHandler:: tl-301");
    // The sample configuration limits joining: Tien Len opens the level tiles.
    const auto chosen = log.at("MobileControllerMediator:: room screen RoomListPrefab");
    EXPECT_EQ(log.count("MobileControllerMediator:: room screen RoomListPrefab_Ex"), 0);
    EXPECT_LT(tapped, sent);
    EXPECT_LT(sent, first);
    EXPECT_LT(first, last);
    EXPECT_LT(last, chosen);
    EXPECT_LT(chosen, log.lines.size());
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// The rooms play: Tien Len opens the level tiles (the sample limits joining),
// their close leads back, Dice opens the full list whose rows sort by players.
TEST(ClientRoad, TheRoomsPlayShowsTilesThenTheDiceListSortedByPlayers) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "rooms", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(log.count("Request Code::66 "), 2);
    const auto tilesShown = log.at("MobileControllerMediator:: room screen RoomListPrefab");
    const auto closed = log.at("RemovePrefabCommand:: RoomListPrefab");
    const auto full = log.at("MobileControllerMediator:: room screen RoomListPrefab_Ex");
    EXPECT_LT(tilesShown, closed);
    EXPECT_LT(closed, full);
    EXPECT_LT(full, log.lines.size());
    EXPECT_EQ(log.count("Prefab Not Found:: Room"), 0);
    EXPECT_EQ(log.count("Prefab Not Found:: CreateRoom"), 0);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// Runs a room play against the local servers with the log kept; no line of it
// may hold a room key the scenario knows or the play types.
struct RoomPlay {
    explicit RoomPlay(const char* play) {
        ClientApp app(optionsFor(dir, {"--play", play, "--verbose"}), scriptedVault);
        rc = app.run();
        for (const char* key : {"rollers7", "wrong-key"}) {
            EXPECT_EQ(log.count(key), 0) << key;
        }
        EXPECT_EQ(log.count("Prefab Not Found:: Room"), 0);
        EXPECT_EQ(log.count("Prefab Not Found:: BuyIn"), 0);
        EXPECT_EQ(log.count("Prefab Not Found:: Mobile"), 0);
        EXPECT_EQ(log.count("TemplateLibrary::instantiate"), 0);
        EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
    }
    TempDir dir;
    RunLog log;
    int rc = -1;
};

// Dice's full list, a public room joined without a dialog, the dice table
// with the title bar, and the buy-in dialog asking for the bank on opening.
TEST(ClientRoad, TheRoomEntryPlayOpensTheBuyInDialogOverADiceTable) {
    RoomPlay play("room-entry");
    ASSERT_EQ(play.rc, 0);
    const auto& log = play.log;
    const auto tapped = log.at("JoinRoom:dice-1a");
    const auto status = log.at("Request Code::70 ");
    const auto join = log.at("Request Code::64 ");
    const auto user = log.at("Request Code::104 ");
    const auto table = log.at("MobileDiceGameMediator:: Lucky Seven state 1 credit 0");
    const auto dialog = log.at("RoomBuyInMediator_2::OnRegister");
    EXPECT_LT(tapped, status);
    EXPECT_LT(status, join);
    EXPECT_LT(join, user);
    EXPECT_LT(user, table);
    EXPECT_LT(table, dialog);
    EXPECT_LT(dialog, log.lines.size());
    // Joined at once: no key was asked for.
    EXPECT_EQ(log.count("RoomJoinMediator OnJoinClick::"), 0);
    EXPECT_EQ(log.count("RoomJoinMediator onJoinClick::in"), 1);
    EXPECT_EQ(log.count("the active view has no MobileRoomBottom"), 0);
    EXPECT_EQ(log.count("Request Code::71 "), 0);
}

// Tien Len's first level tile joins a room of that level; the stand-in table asks
// for the table's status, whose reply replays the table and adds the leave
// button; a player sitting down afterwards is applied.
TEST(ClientRoad, TheTienLenRoomPlayJoinsARoomAndAppliesItsStatusAndEvents) {
    RoomPlay play("tienlen-room");
    ASSERT_EQ(play.rc, 0);
    const auto& log = play.log;
    const auto module = log.at("Binding TienLenContext");
    const auto joined = log.at("TienLenRoomJoinedStateCommand");
    const auto asked = log.at("Request Code::101 ");
    const auto replied = log.at("TienLenStatusHandler:: reply 0");
    const auto leave = log.at("PrefabModel:: ADD MobileRoomLeave");
    const auto seated = log.at("TienLenSitDownEventHandler::sitdown:Lan");
    EXPECT_LT(module, joined);
    EXPECT_LT(joined, asked);
    EXPECT_LT(asked, replied);
    EXPECT_LT(replied, leave);
    EXPECT_LT(leave, seated);
    EXPECT_LT(seated, log.lines.size());
    EXPECT_EQ(log.count("Request Code::101 "), 1);
    EXPECT_EQ(log.count("ForwardJoinRoomCommand::moduleItem is null"), 0);
    EXPECT_EQ(log.count("PrefabModel:: ADD MobileRoomLeave"), 1);
    EXPECT_EQ(log.count("snapshot not applied"), 0);
}

// The Tien Len table from the lobby: a seat, the buy-in, the start, the
// scripted game with one move refused and taken back, the results with the
// reveal and the transfers, the table waiting again, and out of the room.
TEST(ClientRoad, TheTienLenPlayPlaysTheScriptedGameToItsResults) {
    RoomPlay play("tienlen");
    ASSERT_EQ(play.rc, 0);
    const auto& log = play.log;
    const auto status = log.at("Request Code::101 ");
    const auto sit = log.at("Request Code::105 ");
    const auto seated = log.at("TienLenSitDownEventHandler::sitdown:guest-local");
    const auto buy = log.at("Request Code::71 ");
    const auto start = log.at("Request Code::104 ");
    const auto dealt = log.at("TienLenDealCardEventHandler");
    const auto playing = log.at("TienLenMobileMediator:: table state Play");
    const auto lead = log.at("Sent Card: 30 ");
    const auto refused = log.at("Sent Card: 53 ");
    const auto takenBack = log.at("TienLenMoveHandler:: reply 1");
    const auto second = log.at("Sent Card: 63 ");
    const auto hot = log.at("Sent Card: 100 101 102 103 ");
    const auto won = log.at("TienLenWinEventHandler:: Lan 22050 Win1");
    const auto done = log.at("TienLenMobileMediator:: table state Done");
    const auto waiting = log.at("TienLenMobileMediator:: table state StartGame", done);
    const auto left = log.at("Request Code::65 ", waiting);
    const std::size_t order[] = {status,  sit,       seated, buy, start, dealt, playing, lead,
                                 refused, takenBack, second, hot, won,   done,  waiting, left};
    EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
    EXPECT_LT(left, log.lines.size());
    // Each request exactly once; the moves carry exactly the cards tapped.
    for (const char* line : {"Request Code::105 ", "Request Code::71 ", "Request Code::104 "}) {
        EXPECT_EQ(log.count(line), 1) << line;
    }
    EXPECT_EQ(log.count("Sent Card: "), 4);
    EXPECT_EQ(log.count("FakeMove:: not playable"), 0);
    EXPECT_EQ(log.count("no picture for card"), 0);
    EXPECT_EQ(log.count("TienLenMobileView:: a transfer names seat"), 0);
    for (const char* picture : {"lobby-play.png", "lobby-results.png"}) {
        EXPECT_GT(std::filesystem::file_size(play.dir.path() / picture), 0u) << picture;
    }
}

// The further Tien Len tables from the room's layout button: the desktop
// table before sitting, the modern one after the phone table's lead. Each
// plays the scripted game to its results through its own mediator: the
// requests once and in order, every move with exactly the cards tapped, the
// refused five laid out again, the table states in order, and the switched
// table rebuilt from the room's models (own hand, seats).
TEST(ClientRoad, TheFurtherTienLenTablesPlayTheScriptedGameToItsResults) {
    struct Row {
        const char* play;
        const char* table;     // the view's log name
        const char* replayed;  // the switched table's replay line
        std::vector<const char*> pictures;
    };
    const Row rows[] = {
        {"tienlen-desktop",
         "DefaultTienLenView",
         "DefaultTienLenView:: the room's table, own hand 0, seats -, DeReDe, -, Lan",
         {"lobby-play.png"}},
        {"tienlen-modern",
         "TienLenView",
         "TienLenView:: the room's table, own hand 12, seats guest-local, DeReDe, -, Lan",
         {"lobby-switched.png", "lobby-play.png"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.play);
        RoomPlay play(row.play);
        ASSERT_EQ(play.rc, 0);
        const auto& log = play.log;
        const std::string table = row.table;
        const auto sit = log.at("Request Code::105 ");
        const auto seated = log.at("TienLenSitDownEventHandler::sitdown:guest-local");
        const auto buy = log.at("Request Code::71 ");
        const auto start = log.at("Request Code::104 ");
        const auto dealt = log.at("TienLenDealCardEventHandler");
        const auto lead = log.at("Sent Card: 30 ");
        const auto switched = log.at(row.replayed);
        const auto playing = log.at(table + ":: table state Play");
        const auto refused = log.at("Sent Card: 53 ");
        const auto takenBack = log.at("TienLenMoveHandler:: reply 1");
        const auto second = log.at("Sent Card: 63 ");
        const auto hot = log.at("Sent Card: 100 101 102 103 ");
        const auto won = log.at("TienLenWinEventHandler:: Lan 22050 Win1");
        const auto done = log.at(table + ":: table state Done");
        EXPECT_LT(switched, refused);
        EXPECT_LT(playing, refused);
        const std::size_t order[] = {sit,     seated,    buy,    start, dealt, lead,
                                     refused, takenBack, second, hot,   won,   done};
        EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
        EXPECT_LT(done, log.lines.size());
        for (const char* line : {"Request Code::105 ", "Request Code::71 ", "Request Code::104 "}) {
            EXPECT_EQ(log.count(line), 1) << line;
        }
        EXPECT_EQ(log.count("Sent Card: "), 4);
        // The game's moves came from this table's mediator, never from a
        // table removed by the switch.
        EXPECT_EQ(log.count("TienLenChangeViewCommand:: the table TienLenGamePrefab gives way to"),
                  1);
        EXPECT_EQ(log.count(":: no card "), 0);
        EXPECT_EQ(log.count("a transfer names seats"), 0);
        EXPECT_EQ(log.count("Win Status: 27"), table == "TienLenView" ? 1 : 0);
        for (const char* picture : row.pictures) {
            EXPECT_GT(std::filesystem::file_size(play.dir.path() / picture), 0u) << picture;
        }
    }
}

// The gifts play: the scripted game's quick and staying gifts fly between the
// two seated bots, a spectator's shop gift flies from a badge to a seat and
// leaves its picture, and the jackpot panel opens on the counted prize.
TEST(ClientRoad, TheTienLenGiftsPlayShowsTheTableGiftsAndTheJackpot) {
    RoomPlay play("tienlen-gifts");
    ASSERT_EQ(play.rc, 0);
    const auto& log = play.log;
    const auto start = log.at("Request Code::104 ");
    const auto quick =
        log.at("MobileTienLenQuickGiftView:: gift gift_rose flies from seat 1 to seat 3");
    const auto stay =
        log.at("MobileTienLenQuickGiftView:: gift gift_heart flies from seat 3 to seat 1");
    const auto open = log.at("TienLenProgressiveView:: panel open");
    const auto prize = log.at("TienLenProgressiveView:: prize 1275000");
    const auto shop = log.at("RoomPlayGiftCommand: gift_rose");
    const auto picture = log.at("/images/gift/gift_rose.png", shop);
    const auto flies =
        log.at("MobileTienLenGiftView:: gift gift_rose flies from a badge to seat 3");
    const std::size_t order[] = {start, quick, stay, shop, picture, flies};
    EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
    EXPECT_LT(start, open);
    EXPECT_LT(start, prize);
    EXPECT_LT(flies, log.lines.size());
    EXPECT_EQ(log.count("no skeleton data for gift"), 0);
}

// The VIP gift play: the room's view description adds the panel, the gifts
// arrive after the table's status, and the first shows with both names and
// its animation's sound.
TEST(ClientRoad, TheVipGiftPlayShowsTheFirstGiftOverTheTienLenRoom) {
    RoomPlay play("vip-gift");
    ASSERT_EQ(play.rc, 0);
    const auto& log = play.log;
    const auto panel = log.at("PrefabModel:: ADD VipGiftPrefab");
    const auto replied = log.at("TienLenStatusHandler:: reply 0");
    const auto shown = log.at("VipGiftView show vip_crown to Lan from DeReDe");
    const auto sound = log.at("VipGiftView HandlerSpineEvent vip_chime");
    EXPECT_LT(panel, shown);
    EXPECT_LT(replied, shown);
    EXPECT_LT(shown, sound);
    EXPECT_LT(sound, log.lines.size());
    EXPECT_EQ(log.count("GiftInGameEventHandler:: EventCode:: 136"), 3);
    EXPECT_EQ(log.count("VipGiftView show "), 1);
}

// Texas hold'em's first level: the quick join, the room road, the phone
// table asking the status, and the status reply's screens after it.
TEST(ClientRoad, TheTexasRoomPlayAppliesTheStatusOfAWaitingTable) {
    RoomPlay play("texas-room");
    ASSERT_EQ(play.rc, 0);
    const auto& log = play.log;
    const auto smart = log.at("Request Code::77 ");
    const auto join = log.at("Request Code::64 () Subcode::8");
    const auto joined = log.at("TexasHoldemRoomJoinedStateCommand");
    const auto table = log.at("PrefabModel:: ADD GamePrefab");
    const auto asked = log.at("Request Code::101 () Subcode::8");
    const auto applied =
        log.at("-TexasHoldemStatusHandler::OnHandleMessage:: DebugMessage:: ReturnCode::0");
    EXPECT_LT(smart, join);
    EXPECT_LT(join, joined);
    EXPECT_LT(joined, table);
    EXPECT_LT(table, asked);
    EXPECT_LT(asked, applied);
    EXPECT_LT(applied, log.lines.size());
    EXPECT_EQ(log.count("Request Code::101 "), 1);
    // No seat is held for the guest: no sit request.
    EXPECT_EQ(log.count("Request Code::105 "), 0);
    EXPECT_EQ(log.count("TexasHoldemStatusHandler:: dropped"), 0);
}

// Texas hold'em's second level: a hand at the own turn (2,500 to call), the
// own call shown at once and sent as a bet of exactly the call, then the
// server's step handing the turn to Lan.
TEST(ClientRoad, TheTexasTurnPlayCallsFromThePhoneTable) {
    RoomPlay play("texas-turn");
    ASSERT_EQ(play.rc, 0);
    const auto& log = play.log;
    const auto join = log.at("Request Code::64 () Subcode::8");
    const auto applied =
        log.at("-TexasHoldemStatusHandler::OnHandleMessage:: DebugMessage:: ReturnCode::0");
    const auto bet = log.at("-TexasHoldemBetHandler:: REQUEST BET:: Amount: 2500BetType: 1");
    const auto sent = log.at("Request Code::100 ");
    const auto step = log.at("Current: Lan");
    EXPECT_LT(join, applied);
    EXPECT_LT(applied, bet);
    EXPECT_LT(bet, sent);
    EXPECT_LT(sent, step);
    EXPECT_LT(step, log.lines.size());
    EXPECT_EQ(log.count("Request Code::100 "), 1);
    EXPECT_EQ(log.count("Response_Bet_Error"), 0);
    EXPECT_GT(std::filesystem::file_size(play.dir.path() / "lobby-turn.png"), 0u);
}

// Texas hold'em's second level: the own second hole card shielded from the
// table's tap (111, the picker closed by the reply), the flop, a bot's quick gift
// flying to the own seat, a gift of each kind, then a peek at Theo's card (110)
// turned over.
TEST(ClientRoad, TheTexasExtrasPlayShieldsPeeksAndPlaysABotsGift) {
    RoomPlay play("texas-extras");
    ASSERT_EQ(play.rc, 0);
    const auto& log = play.log;
    const auto opened = log.at("PrefabModel:: ADD TexasShieldPrefab");
    const auto shield = log.at("Request Code::111 () Subcode::8");
    const auto closed = log.at("RemovePrefabCommand::Completed :: TexasShieldPrefab");
    const auto gift =
        log.at("MobileTexasQuickGiftView:: gift gift_heart flies from seat 8 to seat 0");
    const auto vip = log.at("VipGiftView show vip_crown to Lan from DeReDe");
    const auto peek = log.at("Request Code::110 () Subcode::8");
    const auto shown = log.at("TexasHoldemShowFaceDownCard:: Response");
    EXPECT_LT(opened, shield);
    EXPECT_LT(shield, closed);
    EXPECT_LT(closed, gift);
    EXPECT_LT(gift, vip);
    EXPECT_LT(vip, peek);
    EXPECT_LT(peek, shown);
    EXPECT_LT(shown, log.lines.size());
    EXPECT_EQ(log.count("Request Code::111 "), 1);
    EXPECT_EQ(log.count("Request Code::110 "), 1);
    EXPECT_EQ(log.count("MobileTexasQuickGiftView:: gift gift_rose flies"), 2);
    EXPECT_EQ(log.count("GiftInGameEventHandler:: EventCode:: 135"), 4) << "one of each kind";
    EXPECT_EQ(log.count("MobileTexasQuickGiftView:: gift vip_"), 0) << "VIP and effect do not fly";
    EXPECT_EQ(log.count("MobileTexasEyeView:: no picture"), 0);
    EXPECT_EQ(log.count("dropped a malformed message"), 0);
    for (const char* shot : {"lobby-shield.png", "lobby-gift.png"}) {
        EXPECT_GT(std::filesystem::file_size(play.dir.path() / shot), 0u) << shot;
    }
}

// Texas hold'em's first level: the scripted hand from the lobby. The server
// receives the sit, the buy-in, the start and each bet as pressed (the raise
// it refuses included), the table goes through every state of a hand, the
// refused raise is taken back, both pots are paid, and the room is left.
TEST(ClientRoad, TheTexasPlayPlaysTheScriptedHandFromTheLobby) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "texas", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    std::vector<std::string> asked;
    std::vector<std::string> bets;
    for (const auto& r : app.Servers().gameRequests()) {
        const auto code = r.request.code;
        if (r.request.parameters.text(0) != "8" || code == 101) {
            continue;
        }
        asked.push_back(std::to_string(code));
        if (code == 100) {
            bets.push_back(texasBet(r));
        }
    }
    // The room road (the list, the quick join, the room's status, the join, its
    // users), then the table's requests, then the leave.
    EXPECT_EQ(asked, (std::vector<std::string>{"66", "77", "70", "64", "69", "105", "71", "104",
                                               "100", "100", "100", "100", "100", "100", "65"}));
    // Call 400, check, the minimum raise 5,600 (refused), call 5,400, half the
    // pot of 18,000, check.
    EXPECT_EQ(bets,
              (std::vector<std::string>{"1 400", "1 0", "1 5600", "1 5400", "1 9000", "1 0"}));

    EXPECT_EQ(tailsAfter(log, "TexasHoldemGameInfoEventHandler:: "),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "0"}));

    const auto sat = log.at("__TexasHoldemSitDownEventHandler");
    const auto bought = log.at("-TexasHoldemBuyInEventHandler:: Event Code::121", sat);
    const auto dealt = log.at("TexasHoldemPlayGameEventHandler", bought);
    const auto raised = log.at("REQUEST BET:: Amount: 5600BetType: 1", dealt);
    const auto refused = log.at("The raise must reach 9,800.", raised);
    const auto takenBack = log.at("MobileTexasMainView:: the refused bet is taken back", refused);
    const auto called = log.at("REQUEST BET:: Amount: 5400BetType: 1", takenBack);
    const auto results = log.at("-TexasHoldemCalculatingEventHandler:: Event Code::126", called);
    const auto left = log.at("Request Code::65 ", results);
    EXPECT_LT(left, log.lines.size());
    EXPECT_EQ(log.count("MobileTexasMainView:: pot "), 0);
    EXPECT_EQ(log.count("TexasHoldemStepInfoEventHandler:: dropped"), 0);
    EXPECT_EQ(log.count("TexasHoldemGameInfoEventHandler:: dropped"), 0);
    EXPECT_EQ(log.count("board cards"), 0);
    for (const char* picture :
         {"lobby-preflop.png", "lobby-turn.png", "lobby.png", "lobby-results.png"}) {
        EXPECT_GT(std::filesystem::file_size(dir.path() / picture), 0u) << picture;
    }
}

// Texas hold'em's first level switched to the desktop table: the desktop
// table asks the status again, the bot sits, the player takes client seat 1
// (server seat 1), buys in and stands up.
TEST(ClientRoad, TheTexasDesktopPlaySitsBuysInAndStandsUpAtTheDesktopTable) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "texas-desktop", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    std::vector<std::string> sent;
    for (const auto& r : app.Servers().gameRequests()) {
        if (r.request.parameters.text(0) != "8") {
            continue;
        }
        if (r.request.code == 105) {
            const auto item = nlohmann::json::parse(r.request.parameters.text(108).value_or("{}"));
            const auto& info = item.at("sisDownInfo");
            sent.push_back(std::string(info.at("IsSitDown").get<bool>() ? "sit " : "stand ") +
                           info.at("Index").dump());
        } else if (r.request.code == 71 || r.request.code == 101) {
            sent.push_back(std::to_string(r.request.code));
        }
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"101", "101", "sit 1", "71", "stand 0"}));
    const auto chosen = log.at("click cell :: Desktop table");
    const auto table = log.at("Register::DefaultTexasHoldemMainView");
    EXPECT_LT(chosen, table);
    EXPECT_LT(table, log.lines.size());
    EXPECT_EQ(log.count("TexasTableMediation::"), 0) << "no payload was refused";
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-seated.png"), 0u);
}

// Texas hold'em's third level at the desktop table, from server seat 3 to the
// showdown: the sit at seat 3, each bet as pressed (the slider's amount exact
// above float precision), the table states in order, and the switch to the
// phone table and back on the flop redrawing the seats, a bet, both pots and
// the board from the status the switch asks.
TEST(ClientRoad, TheTexasDesktopHandPlayPlaysTheHandFromSeatThreeToTheShowdown) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "texas-desktop-hand", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    std::vector<std::string> asked;
    std::vector<std::string> bets;
    std::vector<std::string> seats;
    for (const auto& r : app.Servers().gameRequests()) {
        if (r.request.parameters.text(0) != "8") {
            continue;
        }
        const auto code = r.request.code;
        asked.push_back(std::to_string(code));
        if (code == 100) {
            bets.push_back(texasBet(r));
        } else if (code == 105) {
            const auto item = nlohmann::json::parse(r.request.parameters.text(108).value_or("{}"));
            seats.push_back(item.at("sisDownInfo").at("Index").dump());
        }
    }
    // The phone table's status, the desktop table's, the sit, buy-in and start,
    // three bets, the phone table's and the desktop table's status on the flop,
    // three more bets, then the leave.
    EXPECT_EQ(asked, (std::vector<std::string>{"66", "77", "70", "64", "69", "101", "101", "105",
                                               "71", "104", "100", "100", "100", "101", "101",
                                               "100", "100", "100", "65"}));
    EXPECT_EQ(seats, (std::vector<std::string>{"3"}));
    // The slider at the middle of its track from 1,050 to 49,999,800, the call
    // of 5,000,000, check-fold's check, the call of 1,000,000, two checks.
    static_assert(25'000'425 > (1 << 24));
    EXPECT_EQ(bets, (std::vector<std::string>{"1 25000425", "1 5000000", "1 0", "1 1000000", "1 0",
                                              "1 0"}));

    EXPECT_EQ(tailsAfter(log, "TexasHoldemGameInfoEventHandler:: "),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "0"}));

    const auto flop = log.at("TexasHoldemGameInfoEventHandler:: 3");
    const auto phone = log.at("Url:: MobileTexasMainPrefab", flop);
    const auto desktop = log.at("Register::DefaultTexasHoldemMainView", phone);
    const auto redrawn = log.at(
        "DefaultTexasHoldemMainView:: status drawn: state 3, 4 seats, 1 bets, 2 pots, 3 board "
        "cards",
        desktop);
    const auto called = log.at("REQUEST BET:: Amount: 1000000BetType: 1", redrawn);
    const auto results = log.at("-TexasHoldemCalculatingEventHandler:: Event Code::126", called);
    EXPECT_LT(results, log.lines.size());
    EXPECT_EQ(log.count("a hand starts with no new role seats"), 0);
    EXPECT_EQ(log.count("TexasTableMediation::"), 0) << "no payload was refused";
    EXPECT_EQ(log.count("TexasHoldemStepInfoEventHandler:: dropped"), 0);
    for (const char* picture :
         {"lobby-preflop.png", "lobby-reraised.png", "lobby-flop.png", "lobby-phone.png",
          "lobby-switched.png", "lobby-main-pot.png", "lobby.png"}) {
        EXPECT_GT(std::filesystem::file_size(dir.path() / picture), 0u) << picture;
    }
}

// With --platform browser a Texas hold'em room opens at the desktop table.
TEST(ClientRoad, TheBrowserOpensTexasRoomsAtTheDesktopTable) {
    TempDir dir;
    RunLog log;
    ClientApp app(
        optionsFor(dir, {"--play", "browser-texas", "--platform", "browser", "--verbose"}),
        scriptedVault);
    const int exit = app.run();
    common::setCurrentPlatform(common::buildPlatform());
    ASSERT_EQ(exit, 0);
    EXPECT_EQ(log.count("Register::DefaultTexasHoldemMainView"), 1);
    EXPECT_EQ(log.count("Url:: DefaultTexasHoldemMainPrefab"), 1);
    EXPECT_EQ(log.count("Url:: MobileTexasMainPrefab"), 0);
}

// The video chat tile's full list, "Music Night": the own user (101) then the
// status (100), both with the kind and the room; the scripted stage's states
// in order, then Leave.
TEST(ClientRoad, TheVideoChatRoomPlayFollowsTheScriptedStage) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "videochat-room", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    std::vector<std::string> asked;
    for (const auto& r : app.Servers().gameRequests()) {
        const auto kind = r.request.parameters.text(0);
        if (r.request.code >= 100 && kind == "9") {
            asked.push_back(std::to_string(r.request.code) + " " +
                            r.request.parameters.text(64).value_or("-"));
        }
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"101 vc-1a", "100 vc-1a"}));
    std::vector<std::string> states;
    for (const auto& line : log.lines) {
        for (std::string_view mark : {"VideoChatStateMachine StateChanged:: ",
                                      "VideoChatStateMachine InitializeState:: 1 -> "}) {
            if (const auto at = line.find(mark); at != std::string::npos) {
                states.push_back(line.substr(at + mark.size()));
            }
        }
    }
    EXPECT_EQ(states, (std::vector<std::string>{"waiting", "webcam_waiting", "webcam_start_success",
                                                "webcam_stop_success", "waiting"}));
    EXPECT_LT(log.at("GiftEventHandler:: gift 3 from Mia pot 6000"),
              log.at("StateChanged:: webcam_stop_success"));
    EXPECT_LT(log.at("StateChanged:: webcam_stop_success"),
              log.at("Request Code::65 () Subcode::9"));
    EXPECT_LT(log.at("Request Code::65 () Subcode::9"), log.lines.size());
    EXPECT_EQ(log.count("dropped a malformed message"), 0);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-room.png"), 0u);
}

// The room screen's gifts: credit 0 opens the buy-in (71), then the next live
// stage takes the second gift button's gift (110, type 1) and its 168.
TEST(ClientRoad, TheVideoChatGiftsPlayBuysCreditThenSendsAGift) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "videochat-gifts", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    std::vector<std::string> asked;
    for (const auto& r : app.Servers().gameRequests()) {
        const auto code = r.request.code;
        if ((code == 71 || code == 110) && r.request.parameters.text(0) == "9") {
            asked.push_back(std::to_string(code) + " " +
                            r.request.parameters.text(code == 110 ? 105 : 64).value_or("-"));
        }
    }
    EXPECT_EQ(asked,
              (std::vector<std::string>{"71 vc-1a", R"(110 {"SenderName":null,"GiftType":1})"}));
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// Signed in as "host", the owner and a host of Music Night: the time limit
// (107), the room settings opened and cancelled, Kai made a host (106),
// Zed forced out (108) and the invitation in the global chat (38), each
// from the settings screen; the host list then shows Kai.
TEST(ClientRoad, TheVideoChatHostPlayWorksTheSettingsAsTheRoomsOwner) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "videochat-host", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    std::vector<std::string> asked;
    std::string invitation;
    for (const auto& r : app.Servers().gameRequests()) {
        const auto code = r.request.code;
        const auto& p = r.request.parameters;
        if (code >= 106 && code <= 108 && p.text(0) == "9") {
            asked.push_back(std::to_string(code) + " " + p.text(31).value_or("-"));
        }
        if (code == 38) {
            invitation =
                p.text(static_cast<std::uint8_t>(protocol::ParameterKey::ChatItem)).value_or("");
        }
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"107 -", "106 Kai", "108 Zed"}));
    const auto line = nlohmann::json::parse(invitation, nullptr, false);
    ASSERT_TRUE(line.is_object()) << invitation;
    EXPECT_EQ(line.value("Text", ""), "Join Music Night");
    EXPECT_EQ(line["RoomItem"].value("RoomID", ""), "vc-1a");
    EXPECT_LT(log.at("PrefabModel:: ADD RoomSettingPrefab"),
              log.at("UpdateMcEventHandler:: Kai now a host"));
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// A stage event before the status reply finds no stage (the models take it);
// the refused status shows the server's text and the room is left.
TEST(ClientRoad, AVideoChatRoomWhoseStatusIsRefusedIsLeft) {
    TempDir dir;
    std::ifstream in(QUORVA_SOURCE_DIR "/tools/devserver/game/scenarios/lobby.json");
    auto scenario = nlohmann::json::parse(in);
    for (auto& plan : scenario["operations"]["100"]["cases"]) {
        if (plan["when"] == nlohmann::json{{"0", 9}}) {
            plan = {{"when", {{"0", 9}}},
                    {"returnCode", 3},
                    {"debugMessage", "The stage is closed tonight."},
                    {"parameters", {{"0", {{"request", 0}}}, {"64", {{"request", 64}}}}}};
        }
    }
    for (auto& plan : scenario["operations"]["101"]["cases"]) {
        if (plan["when"] == nlohmann::json{{"0", 9}}) {
            plan["events"] = {{{"event", 162},
                               {"delayMs", 0},
                               {"parameters",
                                {{"64", {{"request", 64}}},
                                 {"100", {{"json", {{"TimeLimitedInSec", 60}}}}},
                                 {"101", {{"json", {{"UserName", "Kai"}, {"UserKey", "u-kai"}}}}},
                                 {"104", 60}}}}};
        }
    }
    const auto path = (dir.path() / "refused.json").string();
    std::ofstream(path) << scenario.dump();
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "videochat-room", "--verbose", "--scenario", path}),
                  scriptedVault);
    EXPECT_NE(app.run(), 0);
    const auto early = log.at("WebcamStartEventHandler:: on stage Kai");
    const auto ignored = log.at("no stage yet, state_webcam_success ignored");
    const auto refused = log.at("VideoChatStatusHandler:: refused 3");
    const auto left = log.at("Request Code::65 () Subcode::9");
    EXPECT_LT(early, ignored);
    EXPECT_LT(ignored, refused);
    EXPECT_LT(refused, left);
    EXPECT_LT(left, log.lines.size());
    EXPECT_EQ(log.count("VideoChatStateMachine StateChanged:: "), 0);
    EXPECT_EQ(log.count("the room did not answer in time"), 0);
}

// Buy-in at a table of one buy-in (10,000,000: the step up has nowhere to go), the
// server's credit, the amount bought, shows on the table's strip, and Leave ends in the
// game tiles.
TEST(ClientRoad, TheRoomBuyInPlayBuysInShowsTheCreditAndLeaves) {
    RoomPlay play("room-buyin");
    ASSERT_EQ(play.rc, 0);
    const auto& log = play.log;
    const auto buy = log.at("RoomBuyInMediator onBuyIn:: 10000000");
    const auto sent = log.at("Request Code::71 ");
    const auto shown = log.at("MobileDiceGroupBottomMediator:: credit 10000000");
    const auto leave = log.at("Request Code::65 ");
    const auto stop = log.at("RoomModuleStopCommand");
    EXPECT_LT(buy, sent);
    EXPECT_LT(sent, shown);
    EXPECT_LT(shown, leave);
    EXPECT_LT(leave, stop);
    EXPECT_LT(stop, log.lines.size());
}

// The dice play: two bets and a move go out as pressed and dragged, a third
// bet is refused with the server's text, and the table runs through the
// round's states to the settlement, which credits the player.
TEST(ClientRoad, TheDicePlayBetsMovesIsRefusedOnceAndSeesTheRoll) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "dice", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    std::vector<std::string> sent;
    for (const auto& r : app.Servers().gameRequests()) {
        const auto key = r.request.code == 100 ? 103 : r.request.code == 101 ? 104 : 0;
        const auto text = key != 0 ? r.request.parameters.text(key) : std::nullopt;
        if (!text) {
            continue;
        }
        const auto item = nlohmann::json::parse(*text);
        sent.push_back(r.request.code == 100
                           ? "bet " + item.at("BetOn").dump() + " " + item.at("Percent").dump() +
                                 "%"
                           : "move " + item.at("MoveFrom").dump() + ">" + item.at("MoveTo").dump());
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"bet 8 10%", "bet 8 30%", "move 8>5", "bet 8 30%"}));
    const auto refused =
        log.at("DiceBetHandler:: reply 1 Bets on this box are full for this game.");
    EXPECT_LT(refused, log.lines.size());
    EXPECT_EQ(log.count("DiceMoveEventHandler:: guest-local moves 1000000"), 1);
    std::vector<std::string> states;
    for (const auto& line : log.lines) {
        if (const auto at = line.find("table state "); at != std::string::npos) {
            states.push_back(line.substr(at + 12));
        }
    }
    // The round's first state (1) arrives with the snapshot, before the table is up.
    ASSERT_GE(states.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 7),
              (std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_LT(log.at("MobileDiceGroupBottomMediator:: credit 9000000"),
              log.at("MobileDiceGroupBottomMediator:: credit 11700000"));
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-betting.png"), 0u);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// The desktop dice play: the switch to the desktop table, a deal sent and
// refused in the game Kai deals, two bets on box 4 at 20 % and a move 7 to 8
// sent from the boxes and buttons (the move takes what Small holds, never
// more), a third bet refused with the server's text, and the round's states
// in order to the draw's end.
TEST(ClientRoad, TheDiceDesktopPlayBetsMovesAndFollowsTheRollAtTheDesktopTable) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "dice-desktop", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    std::vector<std::string> sent;
    for (const auto& r : app.Servers().gameRequests()) {
        const auto key = r.request.code == 100 ? 103 : r.request.code == 101 ? 104 : 0;
        const auto text = key != 0 ? r.request.parameters.text(key) : std::nullopt;
        if (r.request.code == 102) {
            sent.push_back("deal");
        }
        if (!text) {
            continue;
        }
        const auto item = nlohmann::json::parse(*text);
        sent.push_back(r.request.code == 100
                           ? "bet " + item.at("BetOn").dump() + " " + item.at("Percent").dump() +
                                 "%"
                           : "move " + item.at("MoveFrom").dump() + ">" + item.at("MoveTo").dump());
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"deal", "bet 4 20%", "bet 4 20%", "move 7>8",
                                              "bet 4 20%"}));
    const auto chosen = log.at("click cell :: Desktop table");
    const auto table = log.at("DiceMediator OnRegister");
    const auto deal = log.at("dealClick");
    EXPECT_LT(chosen, table);
    EXPECT_EQ(log.count("credit below the dealer's requirement"), 0);
    EXPECT_LT(log.at("DiceDealHandler:: reply 1 The table has a dealer for this game.", deal),
              log.lines.size());
    // Kai's game: the player dealer's panel shows him on every update after the deal.
    std::size_t kai = 0;
    for (std::size_t i = deal; i < log.lines.size(); ++i) {
        if (log.lines[i].rfind("DiceDealerViewtext updateText:: ", 0) == 0 &&
            log.lines[i].find("Quorva") == std::string::npos) {
            EXPECT_EQ(log.lines[i], "DiceDealerViewtext updateText:: Kai $60000000");
            ++kai;
        }
    }
    EXPECT_GE(kai, 5u);
    // Small holds only Tuan's stake when the move takes it to Big: the box ends at 0.
    const auto stake = log.at("DiceBetEventHandler:: Tuan bets 2500 on 7", deal);
    EXPECT_LT(stake, log.at("DiceMoveEventHandler:: guest-local moves 2500", stake));
    EXPECT_EQ(log.count("DiceMoveEventHandler:: guest-local moves"), 1);
    const auto refused =
        log.at("DiceBetHandler:: reply 1 Bets on this box are full for this game.");
    EXPECT_LT(deal, refused);
    EXPECT_LT(
        log.at("DiceMediator:: error_message Bets on this box are full for this game.", refused),
        log.lines.size());
    std::vector<std::string> states;
    for (std::size_t i = deal; i < log.lines.size(); ++i) {
        if (const auto at = log.lines[i].find("DiceMediator:: table state ");
            at != std::string::npos) {
            states.push_back(log.lines[i].substr(at + 27));
        }
    }
    // From the opening of the bets after the deal to the draw's end.
    const auto open = std::find(states.begin(), states.end(), "3");
    ASSERT_GE(states.end() - open, 6);
    EXPECT_EQ(std::vector<std::string>(open, open + 6),
              (std::vector<std::string>{"3", "4", "5", "6", "7", "8"}));
    EXPECT_LT(log.at("DiceWinHistory:: ", refused), log.lines.size());
    EXPECT_EQ(log.count("HistoryCellView:: face"), 0);
    EXPECT_EQ(log.count("TemplateLibrary::instantiate"), 0);
}

// The modern dice play: two bets on Small at 30 %, the move Small to Big from
// the Move button, move mode chosen on the desktop table, and back on the
// modern table a move 2 to 5 built from two boxes.
TEST(ClientRoad, TheDiceModernPlayBetsAndMovesWithTheSelectionSharedAcrossLayouts) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "dice-modern", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    std::vector<std::string> sent;
    for (const auto& r : app.Servers().gameRequests()) {
        const auto key = r.request.code == 100 ? 103 : r.request.code == 101 ? 104 : 0;
        const auto text = key != 0 ? r.request.parameters.text(key) : std::nullopt;
        if (!text) {
            continue;
        }
        const auto item = nlohmann::json::parse(*text);
        sent.push_back(r.request.code == 100
                           ? "bet " + item.at("BetOn").dump() + " " + item.at("Percent").dump() +
                                 "%"
                           : "move " + item.at("MoveFrom").dump() + ">" + item.at("MoveTo").dump());
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"bet 7 30%", "bet 7 30%", "move 7>8", "move 2>5"}));
    const auto modern = log.at("click cell :: Modern table");
    const auto desktop = log.at("click cell :: Desktop table", modern);
    const auto back = log.at("click cell :: Modern table", desktop);
    EXPECT_LT(log.at("moveClick", desktop), back);
    EXPECT_LT(back, log.lines.size());
    EXPECT_LT(log.at("DiceItemMediator::Clickssss:: ", back), log.lines.size());
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// The slot play: every spin request carries the bet level pressed, one early
// stop goes out, the machine runs through spin and result states for each
// result (the refused spin has none), and the buy-in follows the refusal.
TEST(ClientRoad, TheSlotsPlaySpinsAtEachLevelStopsEarlyOnceAndBuysInAfterARefusal) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "slots", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    std::vector<std::int64_t> levels;
    int early = 0;
    for (const auto& r : app.Servers().gameRequests()) {
        if (r.request.code == 113) {
            ++early;
        }
        const auto text = r.request.code == 104 ? r.request.parameters.text(111) : std::nullopt;
        if (text) {
            levels.push_back(
                nlohmann::json::parse(*text).at("BetCreditPerLine").get<std::int64_t>());
        }
    }
    EXPECT_EQ(levels, (std::vector<std::int64_t>{1, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(early, 1);
    std::vector<std::string> states;
    for (const auto& line : log.lines) {
        if (const auto at = line.find("MobileSlotGameMediator:: state "); at != std::string::npos) {
            states.push_back(line.substr(at + 31));
        }
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i) {
        expected.insert(expected.end(), {"1", "2"});
    }
    EXPECT_EQ(states, expected);
    EXPECT_LT(log.at("SlotSpinHandler:: Not enough credit for this spin. 10"),
              log.at("Request Code::71 "));
    // Mira's rose to Tuan and the player's to Mira, routed from the shop into the slot
    // room, fly badge to badge side by side and both land.
    EXPECT_EQ(log.count("RoomPlayGiftCommand: gift_rose"), 2);
    for (const char* pair : {"Left0 to Right0", "Left1 to Right1"}) {
        const auto flies =
            log.at(std::string("MobileSlotGiftView:: gift gift_rose flies from ") + pair);
        EXPECT_LT(log.at("RoomPlayGiftCommand: gift_rose"), flies) << pair;
        EXPECT_LT(flies, log.at("MobileSlotGiftView:: gift gift_rose landed", flies)) << pair;
    }
    EXPECT_EQ(log.count("MobileSlotGiftView:: gift gift_rose landed"), 2);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-gift.png"), 0u);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-rolling.png"), 0u);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-bigwin.png"), 0u);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// The slot room switched to the desktop layout, back to the phone and to the desktop again:
// every desktop spin is at the top level, and each switch replaces the game screen.
TEST(ClientRoad, TheSlotsDesktopPlaySwitchesLayoutsAndSpinsAtTheTopLevel) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "slots-desktop", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    std::vector<std::int64_t> levels;
    for (const auto& r : app.Servers().gameRequests()) {
        const auto text = r.request.code == 104 ? r.request.parameters.text(111) : std::nullopt;
        if (text) {
            levels.push_back(
                nlohmann::json::parse(*text).at("BetCreditPerLine").get<std::int64_t>());
        }
    }
    EXPECT_EQ(levels, (std::vector<std::int64_t>{5, 5, 5}));
    int lists = 0;
    for (const auto& r : app.Servers().gameRequests()) {
        lists += r.request.code == 103 ? 1 : 0;
    }
    EXPECT_EQ(lists, 1) << "the desktop machine list asked once for the room's machines";
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-machines.png"), 0u);
    const std::string toDesktop =
        "SlotChangeViewCommand:: the screen MobileSlotGamePrefab gives way to "
        "DefaultSlotGamePrefab";
    const std::string toPhone =
        "SlotChangeViewCommand:: the screen DefaultSlotGamePrefab gives way to "
        "MobileSlotGamePrefab";
    EXPECT_EQ(log.count(toDesktop), 2);
    EXPECT_EQ(log.count(toPhone), 1);
    const auto first = log.at(toDesktop);
    const auto back = log.at(toPhone);
    EXPECT_LT(log.at("SlotGameMediator:: spin at level 5", first), back);
    EXPECT_LT(back, log.at(toDesktop, first + 1));
    EXPECT_LT(log.at("SlotGameMediator:: state 2", log.at(toDesktop, first + 1)), log.lines.size());
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// The slot bonus on the desktop layout of the second slot room: the board's three picks, a
// spin per start-bonus press, the gamble's refused call and Big again, the collect; the
// desktop screen adds and removes each bonus screen with the state.
TEST(ClientRoad, TheSlotsDesktopBonusPlayPicksSpinsAndGamblesOnTheDesktopScreens) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "slots-desktop-bonus", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    std::vector<std::int64_t> picks;
    std::vector<std::int64_t> calls;
    std::vector<std::int64_t> levels;
    int collects = 0;
    for (const auto& r : app.Servers().gameRequests()) {
        const auto& p = r.request.parameters;
        if (r.request.code == 109) {
            picks.push_back(nlohmann::json::parse(p.text(112).value_or("{}")).value("Index", 0));
        } else if (r.request.code == 110) {
            calls.push_back(std::stoll(p.text(120).value_or("0")));
        } else if (r.request.code == 107) {
            ++collects;
        } else if (r.request.code == 104) {
            levels.push_back(nlohmann::json::parse(p.text(111).value_or("{}"))
                                 .value("BetCreditPerLine", std::int64_t{0}));
        }
    }
    EXPECT_EQ(picks, (std::vector<std::int64_t>{3, 8, 12}));
    EXPECT_EQ(levels, std::vector<std::int64_t>(6, 5));   // the trigger and five free spins
    EXPECT_EQ(calls, (std::vector<std::int64_t>{8, 8}));  // the first one refused
    EXPECT_EQ(collects, 1);
    std::size_t at = 0;
    for (const char* state : {"4", "6", "7", "9", "7", "9", "10", "11", "15", "10", "16"}) {
        const std::size_t next = log.at("SlotGameMediator:: state " + std::string(state), at);
        ASSERT_LT(next, log.lines.size()) << "state " << state;
        at = next + 1;
    }
    EXPECT_EQ(log.count("the active view has no"), 0) << "every bonus screen is the desktop's";
    for (const char* picture :
         {"lobby-cards.png", "lobby-freespins.png", "lobby-gamble.png", "lobby.png"}) {
        EXPECT_GT(std::filesystem::file_size(dir.path() / picture), 0u) << picture;
    }
}

// The slot bonus on the second slot room: three picks, the free spins from the start
// press, a refused call and Big again, the collect at the triple offer; then another
// player's machine from the list and back to the own one.
TEST(ClientRoad, TheSlotBonusPlayPicksSpinsGamblesAndWatchesAnotherMachine) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "slots-bonus", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    std::vector<std::int64_t> picks;
    std::vector<std::int64_t> calls;
    std::vector<std::string> statuses;
    int spins = 0;
    int collects = 0;
    for (const auto& r : app.Servers().gameRequests()) {
        const auto& p = r.request.parameters;
        switch (r.request.code) {
            case 109:
                picks.push_back(
                    nlohmann::json::parse(p.text(112).value_or("{}")).value("Index", 0));
                break;
            case 110:
                calls.push_back(std::stoll(p.text(120).value_or("0")));
                break;
            case 107:
                ++collects;
                break;
            case 104:
                ++spins;
                break;
            case 100:
                statuses.emplace_back(p.text(124).value_or("?"));
                break;
            default:
                break;
        }
    }
    EXPECT_EQ(picks, (std::vector<std::int64_t>{3, 8, 12}));
    EXPECT_EQ(spins, 6);  // the trigger, then the start press and four free spins after it
    EXPECT_EQ(calls, (std::vector<std::int64_t>{8, 8}));  // the first one refused
    EXPECT_EQ(collects, 1);
    EXPECT_EQ(statuses, (std::vector<std::string>{"", "3301", ""}));
    std::size_t at = 0;
    for (const char* state :
         {"1", "2", "3", "4",  "5",  "6",  "7",  "9",  "7",  "9",  "7",  "9", "7",
          "9", "7", "9", "10", "11", "12", "13", "14", "15", "10", "16", "0"}) {
        const std::size_t next = log.at("MobileSlotGameMediator:: state " + std::string(state), at);
        ASSERT_LT(next, log.lines.size()) << "state " << state;
        at = next + 1;
    }
    EXPECT_LT(log.at("SlotDoubleDownStartHandler:: The dice are still on the table"),
              log.at("MobileSlotDoubleDownView:: refused; the buttons take presses again"));
    EXPECT_LT(log.at("SlotStatusHandler:: machine 3301 of Mira watched"),
              log.at("SlotSpinStopEventHandler"));
    EXPECT_LT(log.at("SlotSpinStopEventHandler"),
              log.at("SlotStatusHandler:: machine 1207 of guest-local played", at));
    for (const char* picture : {"lobby-cards.png", "lobby-gamble.png", "lobby.png"}) {
        EXPECT_GT(std::filesystem::file_size(dir.path() / picture), 0u) << picture;
    }
}

// The dice extras: a bet on Big, the draw of 4, 4, 4 collecting the lost
// stakes, the settlement paying box by box and the own win to the balance,
// then the summary rows of that game in both lists, the next game with its
// room gifts and player dealer, and the golden pot opened.
TEST(ClientRoad, TheDiceExtrasPlaySettlesInOrderAndWritesTheGamesSummary) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "dice-extras", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const std::vector<std::string_view> order{
        "MobileDiceGameMediator:: table state 8",
        "MobileDiceChipView:: box 3 lost to the table 150000",
        "MobileDiceChipView:: box 7 lost to the table 1200000",
        "MobileDiceGameMediator:: table state 9",
        "MobileDiceChipView:: box 4 payout 1500000 short at anchor 18",
        "MobileDiceChipView:: box 8 to the balance",
        "MobileDiceWinView:: my row Summary\n<color=#00ff00ff>+2.7M</color>",
        // The settlement keeps the list from the smallest win to the largest.
        "MobileDiceWinView:: all row Mira <color=#00ff00ff>+200k</color>",
        "MobileDiceWinView:: all row Tuan <color=#00ff00ff>+2M</color>",
        "MobileDiceWinView:: all row guest-local <color=#00ff00ff>+2.7M</color>",
    };
    std::size_t at = 0;
    for (std::string_view line : order) {
        const std::size_t next = log.at(line, at);
        ASSERT_LT(next, log.lines.size()) << line;
        at = next;
    }
    EXPECT_EQ(log.count("MobileDiceChipView:: box 4 to the balance"), 0) << "no own stake there";
    EXPECT_EQ(log.count("MobileDiceWinView:: my row"), 1);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-chips.png"), 0u);

    // The next game: two room gifts routed from the shop, one to the player
    // dealer's avatar; the pile of Big pays One and Two, falls short for
    // Small, and the player dealer's total bet (anchor 21) covers it; no box
    // of the player's flies to the balance.
    const std::vector<std::string_view> next{
        "RoomPlayGiftCommand: gift_rose",
        "MobileDiceGiftView:: gift gift_rose flies from Left0 to Right0",
        "MobileDiceGiftView:: gift gift_rose flies from Left1 to BtnPlayerDealer",
        "MobileDiceGiftView:: gift gift_rose landed",
        "MobileDiceChipView:: box 8 lost to the table 3000",
        "MobileDiceChipView:: box 1 payout 1000 from anchor 18",
        "MobileDiceChipView:: box 2 payout 1000 from anchor 18",
        "MobileDiceChipView:: box 7 payout 2500 short at anchor 18",
        "MobileDiceChipView:: box 7 payout 2500 from anchor 21",
        "MobileDiceWinView:: all row Dealer: Kai\n<color=#ff0000ff>-1.5k</color>",
    };
    for (std::string_view line : next) {
        const std::size_t found = log.at(line, at);
        ASSERT_LT(found, log.lines.size()) << line;
        at = found;
    }
    EXPECT_EQ(log.count("to the balance"), 1);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-gift.png"), 0u);
}

// The dice room's requests of these codes, in order, as "code room".
std::vector<std::string> diceRequests(const ClientApp& app, std::vector<std::uint8_t> codes) {
    std::vector<std::string> sent;
    for (const auto& r : app.Servers().gameRequests()) {
        const auto* kind = r.request.parameters.find(0);
        if (kind == nullptr || kind->asInt64() != 4 ||
            std::find(codes.begin(), codes.end(), r.request.code) == codes.end()) {
            continue;
        }
        sent.push_back(std::to_string(r.request.code) + " " +
                       r.request.parameters.text(64).value_or("-"));
    }
    return sent;
}

// The tournament room: a bet without credit opens the registration in place
// of the buy-in, the registration goes out once and closes the pop-up, the
// start removes nothing but starts the play clock, and the bar's contestants
// button asks for the list.
TEST(ClientRoad, TheDiceTourPlayRegistersAndOpensTheContestantsAfterTheStart) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "dice-tour", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(diceRequests(app, {71, 100, 109, 110, 111, 112, 113, 114, 115}),
              (std::vector<std::string>{"114 dice-4a", "115 dice-4a"}));
    const auto bar = log.at("AddPrefabCommand:: DiceTourBarPrefab");
    const auto popUp = log.at("AddPrefabCommand:: TourUserRegisterPrefab");
    const auto registered = log.at("TourDiceUserRegisterMediator onBuyIn::");
    const auto closed = log.at("RemovePrefabCommand:: TourUserRegisterPrefab");
    const auto started = log.at("TourDiceViewControllerMediator:: state_tour_start");
    const auto list = log.at("AddPrefabCommand:: DiceTourUserListPrefab");
    EXPECT_LT(bar, popUp);
    EXPECT_LT(popUp, registered);
    EXPECT_LT(registered, closed);
    EXPECT_LT(closed, started);
    EXPECT_LT(started, list);
    EXPECT_LT(list, log.lines.size());
    for (const char* screen : {"DiceTourTopBarPrefab", "DiceTourBottomBarPrefab"}) {
        EXPECT_EQ(log.count(std::string("PrefabModel:: ADD ") + screen), 1) << screen;
    }
    EXPECT_EQ(log.count("AddPrefabCommand:: BuyInPrefab"), 0);
    EXPECT_EQ(log.count("TemplateLibrary::instantiate"), 0);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-registration.png"), 0u);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// The local wall clock, as the client reads it.
std::chrono::system_clock::time_point localNow() {
    const time_t now = ::time(nullptr);
    tm local{};
    ::localtime_r(&now, &local);
    return std::chrono::system_clock::now() + std::chrono::seconds(local.tm_gmtoff);
}

// The tournament's host: the bar's setting button opens the host controls,
// which close and open registration and send the invitation with the room.
// Back in the room, which now waits for a set-up, the host sets up a Killer
// tournament for 18:30 on a day picked in the calendar, opens registration,
// registers from the lobby, starts and stops it, sees the winners and resets.
TEST(ClientRoad, TheDiceTourHostPlayRunsATournamentFromTheSetUpToTheWinners) {
    TempDir dir;
    RunLog log;
    const auto before = localNow();
    ClientApp app(optionsFor(dir, {"--play", "dice-tour-host", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const auto after = localNow();
    EXPECT_EQ(
        diceRequests(app, {108, 109, 110, 111, 112, 113, 114}),
        (std::vector<std::string>{"110 dice-4a", "109 dice-4a", "108 dice-4a", "109 dice-4a",
                                  "114 dice-4a", "111 dice-4a", "112 dice-4a", "113 dice-4a"}));
    std::vector<nlohmann::json> invitations;
    std::vector<nlohmann::json> setUps;
    for (const auto& r : app.Servers().gameRequests()) {
        if (r.request.code == 79 && r.request.parameters.text(42) == "MainModule") {
            invitations.push_back(
                nlohmann::json::parse(r.request.parameters.text(35).value_or("{}")));
        }
        if (r.request.code == 108) {
            setUps.push_back(nlohmann::json::parse(r.request.parameters.text(124).value_or("{}")));
        }
    }
    ASSERT_EQ(invitations.size(), 1u);
    const auto& room = invitations.front();
    EXPECT_EQ(room.value("RoomID", ""), "dice-4a");
    EXPECT_EQ(room.value("RoomType", 0), 4);
    EXPECT_EQ(room.value("Name", ""), "Dice Tour");
    EXPECT_EQ(room.value("Description", ""), "Join and Play");
    EXPECT_LT(log.at("AddPrefabCommand:: DiceTourControllerPrefab"), log.at("Request Code::110 "));

    // The set-up as the server received it: the chosen kind and start, the default play time.
    ASSERT_EQ(setUps.size(), 1u);
    const auto& item = setUps.front();
    EXPECT_EQ(item.value("Type", 0), 3);
    EXPECT_EQ(item.value("TourTimeInSec", 0), 3600);
    EXPECT_EQ(item.value("Winner1Percent", 0), 70);
    const auto seconds = std::chrono::seconds(item.value("TimeToStartTheTourInSec", 0));
    EXPECT_GT(seconds, std::chrono::hours(24));
    EXPECT_LT(seconds, std::chrono::hours(24 * 62));
    // Sent between `before` and `after`, so the start lies at 18:30 local time in that window.
    const auto dayOf = [](std::chrono::system_clock::time_point t) {
        return t - std::chrono::floor<std::chrono::days>(t);
    };
    const auto earliest = dayOf(before + seconds);
    const auto latest = dayOf(after + seconds + std::chrono::seconds(1));
    const auto target = std::chrono::hours(18) + std::chrono::minutes(30);
    EXPECT_LE(earliest, target);
    EXPECT_GE(latest, target);

    // The screens by state, through to the waiting screen again.
    const auto waiting = log.at("TourDiceViewControllerMediator:: state_tour_waiting");
    const auto form = log.at("AddPrefabCommand:: DiceTourSettingPrefab");
    const auto initialized = log.at("TourDiceViewControllerMediator:: state_tour_initialize");
    const auto lobby = log.at("AddPrefabCommand:: TourInitializePrefab");
    const auto started = log.at("TourDiceViewControllerMediator:: state_tour_start");
    const auto winners = log.at("AddPrefabCommand:: TourShowWinnerPrefab");
    EXPECT_LT(waiting, form);
    EXPECT_LT(form, initialized);
    EXPECT_LT(initialized, lobby);
    EXPECT_LT(lobby, started);
    EXPECT_LT(started, winners);
    EXPECT_EQ(log.count("TourDiceViewControllerMediator:: state_tour_waiting"), 2);
    EXPECT_LT(winners, log.lines.size());
    for (const char* picture : {"lobby-controls.png", "lobby-setting.png", "lobby-tour-lobby.png",
                                "lobby-contestants.png", "lobby-winners.png"}) {
        EXPECT_GT(std::filesystem::file_size(dir.path() / picture), 0u) << picture;
    }
}

// The layout switcher in a dice room: the classic frame's button opens it,
// the chosen clock layout replaces the frame once the switcher is gone, and
// the new frame's own button opens the switcher again.
TEST(ClientRoad, TheRoomViewsPlaySwitchesToTheClockLayoutAndReopensTheSwitcher) {
    RoomPlay play("room-views");
    ASSERT_EQ(play.rc, 0);
    const auto& log = play.log;
    const auto chosen = log.at("click cell :: Table with clock");
    const auto gone = log.at("RemovePrefabCommand::Completed :: GameViewSwitcherPrefab");
    const auto change = log.at("GameChangeViewCommand:: Table with clock");
    EXPECT_LT(chosen, gone);
    EXPECT_LT(gone, change);
    EXPECT_LT(change, log.lines.size());
    EXPECT_EQ(log.count("PrefabModel:: ADD GameViewSwitcherPrefab"), 2);
    EXPECT_EQ(log.count("RemovePrefabCommand::Completed :: GameViewSwitcherPrefab"), 2);
    EXPECT_EQ(log.count("clock_update needs whole seconds"), 0);
}

// The private room: a wrong key is refused by the server (message box, the
// room closes without a leave), the right one seats the player; the typed keys
// and the room's own key never reach the log.
TEST(ClientRoad, TheRoomKeyPlayIsRefusedAWrongKeyThenJoinsWithTheRightOne) {
    RoomPlay play("room-key");
    ASSERT_EQ(play.rc, 0);
    const auto& log = play.log;
    const auto refused = log.at("RoomJoinHandler::Error : Wrong room key.");
    const auto again = log.at("RoomJoinMediator OnRegister");
    const auto joined = log.at("RoomState RoomJoinedStateCommand:: dice-1b");
    EXPECT_LT(refused, joined);
    EXPECT_LT(again, refused);
    EXPECT_LT(joined, log.lines.size());
    EXPECT_EQ(log.count("Request Code::64 "), 2);
    // The refused room went without a leave; the seated one leaves as the client ends.
    EXPECT_GT(log.at("Request Code::65 "), joined);
}

// The room chat in a dice room: a line, the sticker panel, a sticker; both go
// out as room lines and come back from the server.
TEST(ClientRoad, TheRoomChatPlaySendsALineAndASticker) {
    RoomPlay play("room-chat");
    ASSERT_EQ(play.rc, 0);
    EXPECT_EQ(play.log.count("Request Code::76 "), 2);
    EXPECT_GE(play.log.count("Good evening, table"), 1);
}

// The room users play in a Tien Len room: a seat opens that player's card,
// closed; the bottom bar's chat button opens the user list beside the chat.
TEST(ClientRoad, TheRoomUsersPlayOpensASeatsCardAndTheListFromTheBottomBar) {
    RoomPlay play("room-users");
    ASSERT_EQ(play.rc, 0);
    const auto& log = play.log;
    const auto bottom = log.at("AddPrefabCommand:: Name:: MobileRoomBottom");
    const auto card = log.at("AddPrefabCommand:: RoomUserInfoPrefab", bottom);
    const auto opened = log.at("OnClickRoomChat", card);
    const auto list = log.at("AddPrefabCommand:: UserListPrefab", opened);
    EXPECT_LT(list, log.lines.size()) << "bottom bar, card, chat button, list";
    EXPECT_EQ(log.count("Prefab Not Found:: User"), 0);
}

// The room balloon play: another player's line shows in the balloon while the
// panel is closed, the bottom bar's chat
// button opens the list beside the chat, and a row asks for the profile (34).
TEST(ClientRoad, TheRoomUsersPlayShowsTheBalloonTheListAndAProfile) {
    RoomPlay play("room-balloon");
    ASSERT_EQ(play.rc, 0);
    const auto& log = play.log;
    const auto balloon = log.at("RoomMobileBottomView::ShowMsg DeReDe: Good luck, everyone!");
    const auto opened = log.at("OnClickRoomChat");
    const auto panel = log.at("RoomUserListAndChatMediator OnRegister");
    const auto list = log.at("AddPrefabCommand:: UserListPrefab");
    const auto profile = log.at("UserProfileHandler::Execute request u-3");
    EXPECT_LT(balloon, opened);
    EXPECT_LT(opened, panel);
    EXPECT_LT(panel, list);
    EXPECT_LT(list, profile);
    EXPECT_LT(profile, log.lines.size());
    EXPECT_EQ(log.count("RoomMobileBottomView::ShowMsg Welcome Mira!"), 0)
        << "a line while the panel is open is not previewed";
    EXPECT_EQ(log.count("Prefab Not Found:: User"), 0);
    // The dice table's golden pot comes with its second part.
    EXPECT_EQ(log.count("the active view has no"),
              log.count("the active view has no DiceProgressivePrefab"));
}

// The profiles play: the own profile saves status and avatar (67), the top
// bar follows the returned user, and a global chat line goes out (38) and
// comes back from the server with another player's answer (212).
TEST(ClientRoad, TheProfilesPlaySavesTheProfileAndChatsInTheLobby) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "profiles", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const auto saved = log.at("UpdateUserProfileCommand Playing cards every evening 3 2");
    const auto replied = log.at("UpdateUserProfileHandler::Execute reply  0");
    const auto followed = log.at("TopBarView::UpdateUser");
    const auto opened = log.at("GlobalChatMediator::OnRegister");
    const auto sent = log.at("Request Code::38 ");
    EXPECT_LT(saved, replied) << "female (3) and away (2) go with the chosen avatar";
    EXPECT_LT(replied, opened);
    EXPECT_LT(opened, sent);
    EXPECT_LT(sent, log.lines.size());
    EXPECT_EQ(log.count("Request Code::67 "), 1);
    EXPECT_GE(log.count("TopBarView::UpdateUser"), 2) << followed;
    EXPECT_GE(log.count("GlobalChatView::LoopListViewItem2::noroomItem"), 2);
    EXPECT_EQ(log.count("Prefab Not Found:: UserInfoPrefab"), 0);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// The report play: a sticker goes out, a line's sender opens as another
// player's profile (34), and the report (76) is confirmed only by the reply.
TEST(ClientRoad, TheReportPlayOpensASendersProfileAndReportsThePlayer) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "report", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const auto fetched = log.at("Request Code::34 ");
    const auto shown = log.at("PrefabModel:: ADD OtherProfilePrefab");
    const auto reported =
        log.at("ReportUserHandler::Execute request Report player Mira - Cheating");
    const auto replied = log.at("ReportUserHandler::Execute reply  0");
    const auto done = log.at("play report done");
    EXPECT_LT(fetched, shown);
    EXPECT_LT(shown, reported);
    EXPECT_LT(reported, replied);
    EXPECT_LT(replied, done) << "the play waits for the thank-you, which follows the reply";
    EXPECT_EQ(log.count("Request Code::38 "), 1);
}

// The user-info play: a global chat line's avatar asks for the sender (34,
// addressed to the users module) and opens the users module's pop-up, made
// from its own pack, not the lobby's own-profile template of the same name.
TEST(ClientRoad, TheUserInfoPlayOpensTheUsersPopUpFromAChatLineWithTheName) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "user-info", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const auto made = log.at("load from asset bundles UsersModule/Prefabs/UserInfoPrefab.prefab");
    const auto added = log.at("PrefabModel:: ADD UserInfoPrefab");
    const auto asked = log.at("UserInfoHandler Requestxxx :: u-mira");
    const auto replied = log.at("UserInfoHandler response ReturnCode:: 0");
    const auto shown = log.at("UserInfoView::ShowUser Mira");
    EXPECT_LT(made, added);
    EXPECT_LT(added, asked);
    EXPECT_LT(asked, replied);
    EXPECT_LT(replied, shown);
    EXPECT_LT(shown, log.lines.size());
    EXPECT_EQ(log.count("PrefabModel:: ADD UserInfoPrefab"), 1);
    EXPECT_EQ(log.count("MobileView/Prefabs/UserInfoPrefab"), 0) << "the own profile stays shut";
    EXPECT_EQ(log.count("Prefab Not Found:: UserInfoPrefab"), 0);
    EXPECT_EQ(log.count("UserInfoHandler Error"), 0);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// The bank play: the bank module loads with the lobby and its status reply,
// not the login's bank, fills the top bar; the gift from another player
// arrives as a message and raises the coins, the gift addressed to someone
// else changes nothing. Then a chat sender's profile gives gems: the transfer
// (37) goes out from the give dialog behind the waiting overlay, and its reply
// updates the bank before the message tells of it.
TEST(ClientRoad, TheBankPlayTakesOnlyTheGiftForThePlayerAndGivesGemsFromAProfile) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "bank", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(log.count("Request Code::36 "), 1);
    const auto status = log.at("TopBarMediator bankUpdate:: 4200000000 ");
    const auto gift = log.at("TopBarMediator bankUpdate:: 4201500000 ");
    const auto forged = log.at("TransferEventHandler:: dropped, the recipient is another user");
    EXPECT_LT(status, gift);
    EXPECT_LT(gift, forged);
    EXPECT_LT(forged, log.lines.size());
    EXPECT_EQ(log.count("TopBarMediator bankUpdate:: 1250000 "), 0)
        << "the login no longer fills it";
    EXPECT_EQ(log.count("TopBarMediator bankUpdate:: 99999999999 "), 0);

    const auto profile = log.at("PrefabModel:: ADD OtherProfilePrefab", gift);
    const auto dialog = log.at("PrefabModel:: ADD BankGivePrefab", profile);
    const auto waiting = log.at("PrefabModel:: ADD WaitingPrefab", dialog);
    const auto request = log.at("Request Code::37 ", waiting);
    const auto reply = log.at("BankTransferHandler response", request);
    const auto updated = log.at("TopBarMediator bankUpdate:: 4200000000 ", reply);
    const auto message = log.at("BankTransferHandler:: message Transfer success.", updated);
    EXPECT_LT(message, log.lines.size()) << "dialog, overlay, request, reply, bank, message";
    EXPECT_EQ(log.count("Request Code::37 "), 1);
    EXPECT_EQ(log.count("TopBarMediator bankUpdate:: "), 3);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-give.png"), 0u) << "the give dialog";
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// The gifts play: a chat sender's profile opens the gift shop; the private
// rose is booked with 52 (the bank follows the booking), comes back as 211
// and plays small from the own avatar to the other player before a
// stranger's fireworks, which the booking's reply sent a moment later.
TEST(ClientRoad, TheGiftsPlaySendsARoseFromAProfileAndPlaysItBeforeAStrangersGift) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "gifts", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const auto offline = log.at("GlobalGiftView:: offline gift p_rose");
    const auto profile = log.at("PrefabModel:: ADD OtherProfilePrefab", offline);
    const auto shop = log.at("AddPrefabCommand:: GiftShopPrefab", profile);
    const auto booked = log.at("Request Code::52 ", shop);
    const auto bank = log.at("TopBarMediator bankUpdate:: 4199997500 ", booked);
    const auto rose = log.at("GlobalGiftView:: small p_rose from guest-local to Mira", booked);
    const auto fireworks = log.at("GlobalGiftView:: big g_fireworks for Lan", rose);
    EXPECT_LT(bank, log.lines.size());
    EXPECT_LT(fireworks, log.lines.size()) << "profile, shop, booking, the own rose, then theirs";
    EXPECT_EQ(log.count("Request Code::52 "), 1);
    EXPECT_EQ(log.count("GlobalGiftView:: offline gift"), 1) << "once, at the first catalogue";
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-shop.png"), 0u) << "the gift shop";
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-playing.png"), 0u);
}

// The bonus play: the module asks for its status with the lobby; the button
// opens the wheel, the free spin goes out, the wheel stops on the scenario's
// prize with its sounds, and the prize reaches the top bar after the reply.
TEST(ClientRoad, TheBonusWheelSpinsFromTheLobbyAndStopsOnTheWonPrize) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "bonus", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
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
    EXPECT_EQ(log.count("Request Code::49 "), 1);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-button.png"), 0u);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// After the free spin the button counts down; a quick spin is refused while the
// coins fall short of its cost, sent once the spin's prize has come, and the
// server's refusal stops the wheel with its text.
TEST(ClientRoad, TheBonusQuickSpinIsRefusedForWantOfCoinsThenByTheServer) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "bonus-refusals", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const auto first = log.at("Request Code::49 ");
    const auto waiting = log.at("BonusWaitingStateCommand", first);
    const auto refused = log.at("BonusView:: quick spin refused: Not enough Coins", waiting);
    const auto bank = log.at("TopBarMediator bankUpdate:: 4301500000 ", refused);
    const auto second = log.at("Request Code::49 ", bank);
    const auto server =
        log.at("SpinHandler:: refused: The wheel needs a rest. Come back later!", second);
    EXPECT_LT(server, log.lines.size()) << "spin, countdown, refusal, bank, quick spin, refusal";
    EXPECT_EQ(log.count("Request Code::49 "), 2);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby-countdown.png"), 0u);
}

// A login remembered with its room goes back into that room once the module
// has the game list.
TEST(ClientRoad, ARememberedRoomIsJoinedAfterTheGameList) {
    TempDir dir;
    {
        protocol::LoginItem remembered;
        remembered.Provider = protocol::SocialProviderCode::QuorvaGuest;
        remembered.DefaultRoom = std::string("tl-201");
        remembered.GameType = std::string("5");
        // Kept with its key in the key file; the client moves it into its vault.
        settings::EncryptedFileCredentialStore store(dir.path() / "data" / "credentials");
        ASSERT_TRUE(
            store.write(common::IPlayerPrefsService::LOGIN_ITEM_KEY, json::write(remembered)));
    }
    RunLog log;
    ClientApp app(optionsFor(dir, {"--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const auto listed = log.at("GameListHandler:: [");
    const auto joined = log.at("RoomState JoinRoomCommand::tl-201");
    EXPECT_LT(listed, joined);
    EXPECT_LT(joined, log.lines.size());
}

// The browser variant against the local servers: its own configuration and screens, the
// connect press and the form's guest login, the lobby with its bars and tiles; the Tien Len tile
// opens the desktop room list, and a tapped room is joined as the list closes.
TEST(ClientRoad, TheBrowserPlatformReachesTheDesktopRoomListAndJoinsARoom) {
    for (const char* play : {"browser-lobby", "browser-join"}) {
        TempDir dir;
        RunLog log;
        ClientApp app(optionsFor(dir, {"--play", play, "--platform", "browser", "--verbose"}),
                      scriptedVault);
        const int exit = app.run();
        // The choice is the process's: the tests after this one run as the build's own.
        common::setCurrentPlatform(common::buildPlatform());
        ASSERT_EQ(exit, 0) << play;
        EXPECT_EQ(log.count("ViewModel:: ADD id:1 name: MainWeb"), 1) << play;
        EXPECT_EQ(log.count("ViewModel:: ADD id:1 name: RoomListDesktop"), 1) << play;
        for (const char* screen :
             {"WebglView/Prefabs/ConnectPrefab", "WebglView/Prefabs/LoginPrefab",
              "WebglView/Prefabs/TopBarPrefab", "WebglView/Prefabs/TaskBarPrefab",
              "WebglView/Prefabs/BottomBarPrefab", "DesktopView/Prefabs/RoomTypeListPrefab",
              "DesktopView/Prefabs/RoomListPrefab", "BrowserView/Prefabs/BankPrefab"}) {
            EXPECT_EQ(log.count(std::string("load from asset bundles ") + screen), 1)
                << play << " " << screen;
        }
        // The loading screen alone may come before its pack, on every platform.
        EXPECT_EQ(log.count("Prefab Not Found"), log.count("Prefab Not Found:: LoadingPrefab"))
            << play;
        EXPECT_EQ(log.count("no tile picture"), 0) << play;
        const auto tapped = log.at("CenterBackground:: rooms of game type 5");
        const auto sent = log.at("Request Code::66 ");
        EXPECT_LT(tapped, sent) << play;
        EXPECT_EQ(log.count("Request Code::66 "), 1) << play;
        EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u) << play;
        if (std::string(play) == "browser-join") {
            const auto joined = log.at("RoomState JoinRoomCommand::tl-101");
            EXPECT_LT(sent, joined);
            EXPECT_LT(joined, log.lines.size());
            EXPECT_GE(log.count("RemovePrefabCommand:: RoomListPrefab"), 1);
            // The room is real: its table asks for the status and is replayed.
            EXPECT_EQ(log.count("ForwardJoinRoomCommand::moduleItem is null"), 0);
            EXPECT_LT(joined, log.at("TienLenStatusHandler:: reply 0"));
        }
    }
}

// The registration play from the login screen: the server refuses the first
// name with its text and accepts the second; the run ends on the success
// panel. No log line carries the typed password or the request's JSON.
TEST(ClientRoad, TheRegisterPlayIsRefusedOnceThenSucceedsWithoutLoggingThePassword) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "register", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(log.count("Request Code::71 "), 2);
    const auto refused = log.at("RegisterStateMachine Entered:: register_error");
    const auto accepted = log.at("RegisterStateMachine Entered:: register_success");
    EXPECT_LT(refused, accepted);
    EXPECT_LT(accepted, log.lines.size());
    EXPECT_EQ(log.count("Register Module Disabled"), 0);
    EXPECT_EQ(log.count("Prefab Not Found:: RegisterPrefab"), 0);
    EXPECT_EQ(log.count("Prefab Not Found:: WaitingPrefab"), 0);
    EXPECT_EQ(log.count("Secret123"), 0);
    EXPECT_EQ(log.count("\"Password\""), 0);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// The forgotten-password play: the scenario refuses the first address, the
// refusal shows, the next address is accepted.
TEST(ClientRoad, TheForgetPasswordPlayIsRefusedThenAccepted) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "forget-password", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(log.count("Request Code::72 "), 2);
    const auto refused = log.at("RegisterStateMachine Entered:: forget_password_error");
    const auto accepted = log.at("RegisterStateMachine Entered:: forget_password_success");
    EXPECT_LT(refused, accepted);
    EXPECT_LT(accepted, log.lines.size());
}

// The users module comes with the lobby, its pack and view description loaded,
// ready to answer "show_user_info".
TEST(ClientRoad, TheUsersModuleLoadsWithTheLobby) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(log.count("UsersModule::StartCommand"), 1);
    EXPECT_EQ(log.count("is not part of this build"), 0);
}

// The friends module against the local servers: it loads with the lobby, the
// list arrives and the machine rests in ready; the server's timed events
// change the list, the forged one and the blocked user's line are dropped,
// and no private text reaches the log.
TEST(ClientRoad, TheFriendsModuleHoldsTheListAndTheServersFriendEvents) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "friends-core", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);

    const auto held = log.at(
        "FriendListHandler:: list held: 3 friends, 1 received, 1 sent, 1 blocked, 0 blocked by "
        "others, 1 denied");
    const auto resting = log.at("FriendStateMachine StateChanged:: ready");
    EXPECT_LT(held, resting);
    EXPECT_LT(resting, log.lines.size());
    const auto received = log.at("SendFriendRequestEventHandler:: Nova");
    const auto forged = log.at("SendFriendRequestEventHandler:: dropped a friendship of other");
    const auto accepted = log.at("AcceptFriendRequestEventHandler:: ");
    EXPECT_LT(resting, received);
    EXPECT_LT(received, forged);
    EXPECT_LT(forged, accepted);
    EXPECT_LT(accepted, log.lines.size());
    EXPECT_EQ(log.count("PrivateChatEventHandler:: m-lena-1 length 15"), 1);
    EXPECT_GE(log.count("FriendListModel::IsBlockedByMe:: u-rex"), 1);
    for (const char* secret :
         {"Are you coming?", "Let me in", "See you tonight", "Join my table", "Where are you?"}) {
        EXPECT_EQ(log.count(secret), 0) << secret;
    }
}

// The avatar play: the own profile's upload button opens the upload module's
// pop-up, the path prompt hands the sample JPEG to the desktop picker, Save
// posts the picker's square to the local host, which stores exactly those
// bytes, the profile update (67) carries the file's name, and the top bar
// shows the stored picture the returned user names.
TEST(ClientRoad, TheAvatarPlayUploadsThePickedSquareAndUpdatesTheProfile) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "avatar", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    auto only = [](const std::filesystem::path& folder) {
        std::vector<std::filesystem::path> found;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
            found.push_back(e.path());
        }
        return found;
    };
    auto bytes = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const auto picked = only(dir.path() / "data" / "picker");
    const auto stored = only(dir.path() / "data" / "devserver-avatars");
    ASSERT_EQ(picked.size(), 1u);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(bytes(stored[0]), bytes(picked[0]));
    const std::string square = bytes(picked[0]);
    ASSERT_GT(square.size(), 24u);
    EXPECT_EQ(square.substr(1, 3), "PNG");
    EXPECT_EQ(square.substr(16, 8), std::string("\0\0\x02\0\0\0\x02\0", 8)) << "512 x 512";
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
    EXPECT_LT(shown, log.lines.size()) << "the top bar fetched and decoded the stored picture";
    EXPECT_EQ(log.count("Request Code::67 "), 1);
    for (const auto& line : log.lines) {
        if (line.find("pload") != std::string::npos || line.find("AVATAR") != std::string::npos) {
            EXPECT_EQ(line.find("local-guest"), std::string::npos) << line;
        }
    }
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// The friends window against the local servers: the request that arrives
// while it is closed blinks the lobby's friends button, the button opens the
// window on the scenario's friends, the Pending tab shows the requests and
// blinks for the one arriving while it is open, a line from a friend out of
// view blinks the Friend tab, and deny-all, confirmed, sends 64 and empties
// the Pending tab.
TEST(ClientRoad, TheFriendsWindowOpensFromTheLobbyAndDeniesAllPendingRequests) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "friends-deny-all", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);

    const auto request = log.at("SendFriendRequestEventHandler:: Nova");
    const auto blink = log.at("MobileFriendButtonView:: blinks");
    const auto opened = log.at("MobileFriendButtonMediator OnClick:: ");
    const auto friends = log.at("MobileFriendListView:: Friend(4) shown 4");
    const auto pending = log.at("MobileFriendListView:: Pending(2) shown 2");
    const auto arrived = log.at("SendFriendRequestEventHandler:: Sol");
    // The request queued while the window was closed blinks the tab as it opens.
    const auto queued = log.at("MobileFriendListView:: Pending tab blinks");
    const auto tabBlink = log.at("MobileFriendListView:: Pending tab blinks", queued + 1);
    const auto denied = log.at("Request Code::64 ");
    const auto emptied = log.at("MobileFriendListView:: Pending(0) shown 0");
    // A handler logs once the models have announced the event.
    EXPECT_LT(blink, request);
    EXPECT_LT(request, opened);
    EXPECT_LT(opened, friends);
    EXPECT_LT(friends, queued);
    EXPECT_LT(queued, pending);
    EXPECT_LT(pending, tabBlink);
    EXPECT_LT(pending, arrived);
    EXPECT_LT(tabBlink, denied);
    EXPECT_LT(arrived, denied);
    EXPECT_LT(denied, emptied);
    EXPECT_LT(emptied, log.lines.size());
    EXPECT_EQ(log.count("Request Code::64 "), 1);
}

// The shop play: the top bar's shop button opens the shop over the lobby, the
// gem pack (the first gem row, after every coin row) is bought with coins,
// and only the server's reply changes the top bar.
TEST(ClientRoad, TheShopPlayBuysAGemPackWithCoinsAndTheTopBarShowsTheNewBank) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "shop", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(log.count("Request Code::50 "), 1);
    EXPECT_EQ(log.count("Request Code::52 "), 1);
    const auto sent = log.at("InternalPurchaseHandler send QuorvaStore gem_100");
    const auto shown = log.at("TopBarMediator bankUpdate:: 4197500000 ");
    EXPECT_LT(sent, shown);
    EXPECT_LT(shown, log.lines.size());
    EXPECT_EQ(log.count("InternalPurchaseHandler booked gem_100"), 1);
    EXPECT_EQ(log.count("TopBarMediator bankUpdate:: 4197500000 "), 1);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "lobby.png"), 0u);
}

// A picture of the open shop is kept beside the test's build.
TEST(ClientRoad, TheShopOpensOverTheLobbyWithItsProducts) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "shop-open", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(log.count("ShopCellView:: picture "), 5) << "coin and gem packs, no gift";
    const auto picture = std::filesystem::path(QUORVA_TEST_OUTPUT_DIR) / "shop-open.png";
    std::filesystem::copy_file(dir.path() / "lobby.png", picture,
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_GT(std::filesystem::file_size(picture), 0u);
}

// On the desktop a money pack is paid on the web: the approval link of 51
// goes to the opener (a headless run only notes it), the other link does not.
TEST(ClientRoad, TheShopWebPlayOpensTheLocalPaymentPage) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "shop-web", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(log.count("Request Code::51 "), 1);
    EXPECT_EQ(log.count("Request Code::52 "), 0);
    EXPECT_EQ(log.count("PaymentLinks:: "), 1) << "the approval link only";
    const auto opened = log.lines.at(log.at("PaymentLinks:: browser http://127.0.0.1:"));
    EXPECT_TRUE(opened.ends_with("/payment")) << opened;
}

// The vault's contents outlive a run, as a desktop's key ring does.
struct KeptVault {
    std::shared_ptr<settings::MemoryKeyVault::Contents> contents =
        std::make_shared<settings::MemoryKeyVault::Contents>();
    ClientApp::KeyVaultMaker maker() const {
        return [c = contents](const std::filesystem::path&) {
            return std::make_unique<settings::MemoryKeyVault>(c);
        };
    }
};

// The local scenario with the shop's bookings left unanswered.
std::string scenarioWithout52(const TempDir& dir) {
    std::ifstream in(QUORVA_SOURCE_DIR "/tools/devserver/game/scenarios/lobby.json");
    auto scenario = nlohmann::json::parse(in);
    scenario["operations"].erase("52");
    const auto path = (dir.path() / "unanswered.json").string();
    std::ofstream(path) << scenario.dump();
    return path;
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Crash recovery on the phone road: the coin pack is paid in the store but
// its booking gets no answer and the process ends; the next run with the
// same data books that very transaction once, shows the coins, empties the
// pending list and confirms the store's transaction. The receipt is in no
// log and in no file but protected storage.
TEST(ClientRoad, APaidStorePurchaseSurvivesTheProcessAndIsBookedAtTheNextStart) {
    TempDir dir;
    KeptVault vault;
    const std::string receipt = store::ScriptedStore::ReceiptFor("scripted-tx-1", "coin_small");
    const std::vector<std::string> phone{"--platform", "android", "--store", "scripted",
                                         "--verbose"};
    auto run = [&](std::vector<std::string> extra, RunLog& log) {
        extra.insert(extra.end(), phone.begin(), phone.end());
        ClientApp app(optionsFor(dir, extra), vault.maker());
        const int exit = app.run();
        common::setCurrentPlatform(common::buildPlatform());
        EXPECT_EQ(log.count(receipt), 0);
        return exit;
    };
    {
        RunLog log;
        ASSERT_EQ(run({"--play", "shop-store-sent", "--scenario", scenarioWithout52(dir)}, log), 0);
        EXPECT_EQ(log.count("InternalPurchaseHandler send GooglePlay coin_small scripted-tx-1"), 1);
    }
    const auto data = dir.path() / "data";
    EXPECT_EQ(store::ScriptedStore(data / "scripted-store.txt").openTransactions().size(), 1u);
    {
        RunLog log;
        ASSERT_EQ(run({"--play", "shop-resend"}, log), 0);
        EXPECT_EQ(log.count("Request Code::52 "), 1);
        EXPECT_EQ(log.count("InternalPurchaseHandler send GooglePlay coin_small scripted-tx-1"), 1);
        EXPECT_EQ(log.count("InternalPurchaseHandler booked coin_small scripted-tx-1"), 1);
        EXPECT_LT(log.at("TopBarMediator bankUpdate:: 4201000000 "), log.lines.size());
    }
    EXPECT_TRUE(store::ScriptedStore(data / "scripted-store.txt").openTransactions().empty());
    settings::EncryptedFileCredentialStore credentials(data / "credentials",
                                                       vault.maker()(data / "credentials"));
    EXPECT_FALSE(credentials.read("purchase_item_key").has_value());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.is_regular_file() && entry.path().filename() != "credentials") {
            EXPECT_EQ(fileText(entry.path()).find(receipt), std::string::npos) << entry.path();
        }
    }
}

TEST(ClientRoad, TheFriendChatPlayReadsTwoPagesSendsALineAStickerAndAPublicLine) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "friend-chat", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);

    const auto page1 = log.at("Request Code::62 ");
    const auto page2 = log.at("Request Code::62 ", page1 + 1);
    const auto line = log.at("MobileChatMediator::OnSend :: type 0");
    const auto reply = log.at("PrivateChatEventHandler:: m-reply-1");
    const auto sticker = log.at("MobileChatMediator::OnSend :: type 5");
    const auto hostile = log.at("PrivateChatEventHandler:: m-reply-2");
    const auto publicLine = log.at("MobileChatMediator::OnSend :: type 2");
    EXPECT_LT(page1, page2);
    EXPECT_LT(page2, line);
    EXPECT_LT(line, reply);
    EXPECT_LT(reply, sticker);
    EXPECT_LT(sticker, hostile);
    EXPECT_LT(hostile, publicLine);
    EXPECT_LT(publicLine, log.lines.size());
    EXPECT_EQ(log.count("Request Code::62 "), 2);
    EXPECT_EQ(log.count("Request Code::54 "), 2);
    EXPECT_EQ(log.count("Request Code::38 "), 1);
    // Each send is echoed and answered; all four lines reach the open chat.
    EXPECT_EQ(log.count("MobileChatMediator::OnNewMessage :: "), 4);
}

TEST(ClientRoad, TheFriendCardPlayOpensTheCardFromTheControlBar) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "friend-card", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const auto bar = log.at("MobileFriendControlBarMediator::OnRegister");
    const auto card = log.at("MobileFriendDetailMediator::OnRegister");
    EXPECT_LT(bar, card);
    EXPECT_LT(card, log.lines.size());
}

// A row of the Pending tab opens the request's card after the Friend tab's
// rows were recycled; accept opens the new friend's chat.
TEST(ClientRoad, TheFriendAcceptPlayAcceptsAPendingRequestFromItsCard) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "friend-accept", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const auto card = log.at("MobileFriendDetailMediator::OnRegister");
    const auto accept = log.at("MobileFriendDetailMediator::OnAccept u-");
    const auto success = log.at("OnAcceptFriendRequestSuccess");
    EXPECT_LT(card, accept);
    EXPECT_LT(accept, success);
    EXPECT_LT(success, log.lines.size());
}

TEST(ClientRoad, TheFriendFollowPlayJoinsTheFriendsRoom) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "friend-follow", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const auto bar = log.at("MobileFriendControlBarMediator::OnRegister");
    const auto join = log.at("ForwardJoinRoomCommand2::otherRoomItem.RoomType::4");
    EXPECT_LT(bar, join);
    EXPECT_LT(join, log.lines.size());
}

// The sample text's three pages through the result list, the last to "No more
// Results" (the load-more row's clicks each ask one page).
TEST(ClientRoad, TheUserSearchPlayPagesThroughTheResults) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "user-search", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const auto search = log.at("MobileSearchUserMediator::OnSearch pla");
    const auto card = log.at("MobileSearchUserDetailMediator::OnRegister", search);
    const auto page2 = log.at("SearchUserSuccessStateCommand:: paging 103 50 50 2 3", card);
    const auto page3 = log.at("SearchUserSuccessStateCommand:: paging 103 3 50 3 3", page2);
    EXPECT_LT(page3, log.lines.size());
}

// The play ends on the found friend's chat.
TEST(ClientRoad, TheUserSearchFriendsPlayAsksForFriendshipSearchesOnlineAndOpensAChat) {
    TempDir dir;
    RunLog log;
    ClientApp app(optionsFor(dir, {"--play", "user-search-friends", "--verbose"}), scriptedVault);
    ASSERT_EQ(app.run(), 0);
    const auto request = log.at("MobileSearchUserDetailMediator::OnFriendRequest u-ana");
    const auto sent = log.at("Request Code::56", request);
    const auto online = log.at("MobileSearchUserMediator::OnSearch ...", sent);
    EXPECT_LT(request, sent);
    EXPECT_LT(sent, online);
    EXPECT_LT(online, log.lines.size());
}

}  // namespace
}  // namespace quorva::client
