/*
 * Follows the client from its start to the point where it would connect, or to the state where it
 * gives up. Some tests run over real HTTP against a local configuration host and poll until a
 * state is reached. The others use a fake HTTP client and answer the requests by hand, which lets
 * them feed broken or partial configuration texts. The host address, the log switch and the
 * application flags are shared by the whole process, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include "common/assets/AssetUtility.h"
#include "common/assets/IAssetBundleModel.h"
#include "common/config/ConfigItem.h"
#include "common/config/IConfigModel.h"
#include "common/views/IViewModel.h"
#include "main/context/ApplicationFlags.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/FakeHttpClient.h"
#include "tests/main/startup/ClientFixture.h"
#include "tests/support/Poll.h"
#include "tools/devserver/http/ConfigHost.h"

namespace quorva::main::testing {
namespace {

using ::quorva::testing::pollUntil;
using ::quorva::testing::TempDir;

// Points the client at a host for the test's length.
struct HostSetting {
    // Member initializers run before the constructor's body, so the old host is saved before the
    // new one replaces it.
    std::string saved = common::ConfigItem::Host();
    explicit HostSetting(const std::string& host) { common::ConfigItem::SetHost(host); }
    ~HostSetting() { common::ConfigItem::SetHost(saved); }
};

// Runs one frame per poll and compares the state afterwards. A state that is entered and left
// within a single frame goes unseen, so wait only for states where the road rests. A false result
// means the polling gave up.
bool runUntil(Client& c, http::HttpClient& http, common::MainStates state) {
    return pollUntil(http, [&] {
        c.frame();
        return c.state() == state;
    });
}

TEST(StartupRoad, RunsToConnectOverTheLocalConfigurationHost) {
    devserver::ConfigHost host{
        {QUORVA_TEST_CONTENT_DIR, QUORVA_TEST_PACK_DIR, "127.0.0.1", 5056, 0}};
    ASSERT_TRUE(host.start());
    // The port is read back from the running host, so this has to follow start() and come before
    // the client asks for anything.
    HostSetting setting("127.0.0.1:" + std::to_string(host.port()));
    TempDir disk;
    auto http = std::make_shared<http::CurlHttpClient>();
    Client c(http, std::make_shared<assets::PackCache>(disk.path(), *http));

    c.start();
    // Synchronously, up to the download.
    EXPECT_EQ(c.registered(), std::vector<std::string>{"MainModule"});
    EXPECT_EQ(c.state(), common::MainStates::load_config);
    // With keepLog unset, starting the client switches the log off.
    EXPECT_FALSE(log::enabled());

    ASSERT_TRUE(runUntil(c, *http, common::MainStates::connect)) << fsm::describe(c.state());
    const auto active = c.get<common::IViewModel>().ActiveViewItem();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->Id, "1");
    auto& config = c.get<common::IConfigModel>();
    ASSERT_TRUE(config.serverConfigItem());
    EXPECT_EQ(config.serverConfigItem()->udpPort, 5056);
    auto& packs = c.get<common::IAssetBundleModel>();
    const std::string base =
        host.origin() + "/assets/bundles/" +
        common::AssetUtility::GetPlatformForAssetBundles(common::currentPlatform()) + "/";
    int loaded = 0;
    for (const char* pack : {"common", "main"}) {
        // A loaded pack is keyed by its full address with "1" appended, so for "common" the key
        // ends in "/common1".
        loaded += packs.ContainsKey(base + pack + "1") ? 1 : 0;
    }
    EXPECT_EQ(loaded, 2);
    const auto asked = host.requests();
    ASSERT_FALSE(asked.empty());
    // rfind with position 0 matches only at the beginning, so this is a prefix test. The text
    // after "random=" is left open.
    EXPECT_EQ(asked[0].rfind("/assets/configs/config.php?file=ConfigProduction&random=", 0), 0u);
}

TEST(StartupRoad, TheLogStaysOnAfterStartUpOnlyWhenAsked) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        // The flag is read while the client starts, so it must be set before start().
        ApplicationFlags::current().keepLog = keep;
        auto http = std::make_shared<http::FakeHttpClient>();
        TempDir disk;
        Client c(http, std::make_shared<assets::PackCache>(disk.path(), *http));
        c.start();
        EXPECT_EQ(c.state(), common::MainStates::load_config);
        EXPECT_EQ(log::enabled(), keep);
        // Both switches are shared with other tests in this process. The pass without keepLog
        // leaves the log off, so it is turned on again here.
        ApplicationFlags::current().keepLog = false;
        log::setEnabled(true);
    }
}

TEST(StartupRoad, UnreachableHostEndsDisconnectedWithTheBuiltInFailureScreen) {
    // A port nobody listens on: the host is stopped before the client asks.
    int port = 0;
    {
        devserver::ConfigHost probe{
            {QUORVA_TEST_CONTENT_DIR, QUORVA_TEST_PACK_DIR, "127.0.0.1", 0, 0}};
        ASSERT_TRUE(probe.start());
        // The number is kept beyond the block, while the host itself is destroyed at its end and
        // stops listening.
        port = probe.port();
    }
    HostSetting setting("127.0.0.1:" + std::to_string(port));
    TempDir disk;
    auto http = std::make_shared<http::CurlHttpClient>();
    Client c(http, std::make_shared<assets::PackCache>(disk.path(), *http));
    // The failure screen comes from the client's own resources, as nothing can be downloaded here.
    // It must be known before the client starts.
    c.resources->addTemplate("MobileView/Prefabs/ConnectFailPrefab",
                             engine::GameObject::makeTemplate("ConnectFail"));
    c.start();

    ASSERT_TRUE(runUntil(c, *http, common::MainStates::disconnected)) << fsm::describe(c.state());
    EXPECT_NE(c.get<common::IPrefabModel>().Prefab("ConnectFailPrefab"), nullptr);
}

// The configuration text decides where the road goes; answered by hand.
struct Scripted {
    std::shared_ptr<http::FakeHttpClient> http = std::make_shared<http::FakeHttpClient>();
    TempDir disk;
    Client c{http, std::make_shared<assets::PackCache>(disk.path(), *http)};

    Scripted() { c.start(); }
    // Answers the oldest open request whose address contains part.
    bool answer(const std::string& part, const std::string& body) {
        for (const auto& sent : http->sent()) {
            if (sent.url.find(part) != std::string::npos) {
                http::HttpResult result;
                result.outcome = http::Outcome::Success;
                result.status = 200;
                result.body.assign(body.begin(), body.end());
                // respond refuses an address that has no open request, so the search goes on to a
                // later match. That lets the same address be asked for and answered more than
                // once.
                if (http->respond(sent.url, result)) {
                    // One frame lets the client take in the answer, so callers can check the state
                    // straight away. The loop is left right after it, because the frame may send
                    // new requests and change the list being walked.
                    c.frame();
                    return true;
                }
            }
        }
        return false;
    }
};

constexpr const char* kServer =
    R"("ServerConfig":{"serverName":"S","serverUrl":"127.0.0.1","udpPort":5056})";
constexpr const char* kImages = R"("ImageConfig":{"BaseUrl":"http://127.0.0.1/images"})";

std::string document(std::initializer_list<std::string> sections) {
    std::string out = "{";
    for (const auto& s : sections) {
        // The opening brace alone has size 1, so the first section gets no comma. Sections a and b
        // give "{a,b}", and no sections give "{}".
        out += (out.size() > 1 ? "," : "") + s;
    }
    return out + "}";
}

TEST(StartupRoad, ConfigurationTextsTakeTheRoadWhereTheyShould) {
    const std::string main3 = R"("Modules":[{"name":"MainModule","code":3,"defaultViewId":1,
                                             "viewConfigs":["MainMobile"]}])";
    struct Row {
        const char* name;
        std::string text;
        common::MainStates reached;
    };
    const Row rows[] = {
        {"the JSON null", "null", common::MainStates::load_config_fail},
        {"not JSON", "{oops", common::MainStates::load_config_fail},
        {"no server section", document({kImages, main3}), common::MainStates::load_config_fail},
        {"no image section", document({kServer, main3}), common::MainStates::load_config_fail},
        {"no module section", document({kServer, kImages}), common::MainStates::load_config_fail},
        // Accepted, but without a main module configuration the road waits.
        {"an empty module list", document({kServer, kImages, R"("Modules":[])"}),
         common::MainStates::load_asset_config},
        // No chat or pack section is fine: the view descriptions are asked for.
        {"only the required sections", document({kServer, kImages, main3}),
         common::MainStates::load_asset_config},
    };
    // A new client per row, because the first answer already settles where its road goes.
    for (const auto& row : rows) {
        Scripted s;
        ASSERT_TRUE(s.answer("config.php", row.text)) << row.name;
        EXPECT_EQ(s.c.state(), row.reached) << row.name;
        if (row.reached == common::MainStates::load_asset_config) {
            const bool asked =
                s.http->sent().back().url.find("/Modules/MainMobile.json") != std::string::npos;
            // The expectation hangs on the row's name: renaming "an empty module list" in the
            // table without changing it here makes that row fail. Without a main module entry
            // there is no view description to ask for.
            EXPECT_EQ(asked, std::string(row.name) != "an empty module list") << row.name;
            // The chat and pack sections may be missing; their configurations then stay empty and
            // do not stop the road.
            EXPECT_FALSE(s.c.get<common::IConfigModel>().ChatConfig()) << row.name;
            EXPECT_FALSE(s.c.get<common::IConfigModel>().AssetBundleConfig()) << row.name;
        }
    }
}

TEST(StartupRoad, DefaultViewIdChoosesTheActiveVariant) {
    Scripted s;
    ASSERT_TRUE(s.answer("config.php", document({kServer, kImages,
                                                 R"("Modules":[{"code":3,"defaultViewId":2,
                                                  "viewConfigs":["One","Two"]}])"})));
    // Both descriptions have to be answered before the road goes on to load_asset.
    ASSERT_TRUE(s.answer("/Modules/One.json", R"({"Id":"1","AssetBundles":["a"]})"));
    ASSERT_TRUE(s.answer("/Modules/Two.json", R"({"Id":"2","AssetBundles":["b"]})"));
    EXPECT_EQ(s.c.state(), common::MainStates::load_asset);
    const auto active = s.c.get<common::IViewModel>().ActiveViewItem();
    ASSERT_TRUE(active);
    // The defaultViewId 2 matches the Id "2" of the second description, so that variant is active
    // and its pack "b" is the last one asked for.
    EXPECT_EQ(active->Id, "2");
    EXPECT_NE(s.http->sent().back().url.find("/b"), std::string::npos);
}

}  // namespace
}  // namespace quorva::main::testing
