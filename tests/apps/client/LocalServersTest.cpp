/*
 * Starts the local servers for real and checks both ends of their start-up. In the good case an
 * HTTP client asks for the configuration as soon as begin has returned, and the answer must carry
 * usable addresses. In the bad case a missing scenario file must give the same error text through
 * start as through begin followed by poll.
 */
#include "apps/client/LocalServers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/http/CurlHttpClient.h"
#include "tests/support/Poll.h"

namespace quorva::client {
namespace {

constexpr const char* kScenario = QUORVA_SOURCE_DIR "/tools/devserver/game/scenarios/lobby.json";

// The configuration host's address is there at once; a configuration asked
// for while the rest still starts is answered once they are up, with their
// addresses in it.
TEST(LocalServers, AConfigurationAskedWhileTheyStartNamesTheServersThatCameUp) {
    testing::TempDir dir;
    LocalServers servers;
    std::string error;
    ASSERT_TRUE(servers.begin(kScenario, false, (dir.path() / "avatars").string(), error)) << error;
    ASSERT_FALSE(servers.configHost().empty());
    http::CurlHttpClient client;
    auto r = client.get("http://" + servers.configHost() +
                        "/assets/configs/config.php?file=ConfigProduction&random=7");
    // The loop drives the client and not the servers, so the answer has to arrive before
    // servers.poll is called for the first time.
    ASSERT_TRUE(testing::pollUntil(client, [&] { return r->done(); }));
    ASSERT_EQ(r->result().outcome, http::Outcome::Success);
    EXPECT_EQ(servers.poll(error, true), LocalServers::State::Up) << error;
    EXPECT_FALSE(servers.signalCaPem().empty());

    const std::string text = r->result().text().substr(3);  // after the byte-order mark
    EXPECT_EQ(text.find("${"), std::string::npos) << "a placeholder left: " << text;
    const auto doc = nlohmann::json::parse(text);
    EXPECT_GT(doc["ServerConfig"]["udpPort"].get<int>(), 0);
}

TEST(LocalServers, AScenarioThatDoesNotLoadFailsTheStartWithItsName) {
    testing::TempDir dir;
    const std::string missing = (dir.path() / "missing.json").string();
    LocalServers waiting;
    std::string error;
    EXPECT_FALSE(waiting.start(missing, false, (dir.path() / "a").string(), error));
    EXPECT_NE(error.find("scenario " + missing), std::string::npos) << error;

    LocalServers begun;
    std::string later;
    // begin still returns true for the missing file; the failure shows up in the later poll, which
    // fills in the error. A caller that checks begin alone would miss it.
    ASSERT_TRUE(begun.begin(missing, false, (dir.path() / "b").string(), later));
    EXPECT_EQ(begun.poll(later, true), LocalServers::State::Failed);
    EXPECT_EQ(later, error);
    EXPECT_TRUE(begun.gameRequests().empty());
}

}  // namespace
}  // namespace quorva::client
