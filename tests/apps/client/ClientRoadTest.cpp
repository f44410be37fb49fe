// The client program against its embedded local servers, headless: the runs
// that are not one play's (a failed road, a play run without its partner, the
// first frames of the start, a remembered room, the users module with the lobby,
// a store purchase across two runs). The plays' own runs are the rows of
// ClientPlaysTest.cpp.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "apps/client/ScriptedPlay.h"
#include "common/config/RuntimePlatform.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "platform/fsm/EnumNames.h"
#include "platform/json/Json.h"
#include "platform/settings/EncryptedFileCredentialStore.h"
#include "platform/settings/MemoryKeyVault.h"
#include "platform/store/ScriptedStore.h"
#include "protocol/shared/AccountItems.h"
#include "tests/apps/client/RoadRun.h"
#include "tests/support/GoldenPicture.h"

namespace quorva::client {
namespace {

using testing::TempDir;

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

// A play that needs another client or an earlier run, started alone, ends at
// once saying what it needs; --help says it too.
TEST(ClientRoad, APlayThatNeedsAPartnerEndsAtOnceWhenRunAlone) {
    const std::pair<const char*, const char*> rows[] = {
        {"videochat-watch", "a singer: videochat-sing"},
        {"videochat-invited", "a host: videochat-host"},
        {"shop-resend", "the purchase shop-store-sent left open"},
    };
    const std::string help = ScriptedPlay::Help();
    for (const auto& [play, needs] : rows) {
        SCOPED_TRACE(play);
        TempDir dir;
        ClientApp app(optionsFor(dir, {"--play", play}), scriptedVault);
        ::testing::internal::CaptureStderr();
        const int code = app.run();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(code, 0);
        EXPECT_TRUE(app.Entered().empty()) << "no state of the road was entered";
        EXPECT_NE(
            err.find(std::string("the play ") + play + " cannot run alone: it needs " + needs),
            std::string::npos)
            << err;
        EXPECT_NE(help.find(std::string("needs ") + needs), std::string::npos);
    }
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
        EXPECT_EQ(app.State(), common::MainStates::load_config);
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
    auto scenario = localScenario();
    scenario["operations"].erase("52");
    const auto path = (dir.path() / "unanswered.json").string();
    std::ofstream(path) << scenario.dump();
    return path;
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

}  // namespace
}  // namespace quorva::client
