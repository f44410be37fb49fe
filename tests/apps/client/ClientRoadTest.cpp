// The client program against its embedded local servers, headless: the runs
// that are not one play's (a failed road, a remembered room, the users module
// with the lobby, a store purchase across two runs). The plays' own runs are
// the rows of ClientPlaysTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "common/config/RuntimePlatform.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "platform/json/Json.h"
#include "platform/settings/EncryptedFileCredentialStore.h"
#include "platform/settings/MemoryKeyVault.h"
#include "platform/store/ScriptedStore.h"
#include "protocol/shared/AccountItems.h"
#include "tests/apps/client/RoadRun.h"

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
