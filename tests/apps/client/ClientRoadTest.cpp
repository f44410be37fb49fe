// The client program against its embedded local servers, played headless from
// start-up to the lobby as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "apps/client/ClientOptions.h"
#include "platform/settings/MemoryKeyVault.h"
#include "tests/support/Poll.h"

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

}  // namespace
}  // namespace quorva::client
