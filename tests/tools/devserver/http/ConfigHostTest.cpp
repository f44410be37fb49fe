/*
 * Starts a ConfigHost on the loopback address for each test that needs one and sends it HTTP
 * requests through CurlHttpClient, checking status codes, bodies and recorded state. A request is
 * first issued, then completed by polling the client until its handle reports done, which the
 * fetch and post helpers wrap. URLs are built from origin(), so the host must have started before
 * a path can be fetched. The first half covers configuration, relay credentials, static paths,
 * injected failures and shutdown; the second covers avatar uploads, which the host keeps and then
 * serves as images.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/http/CurlHttpClient.h"
#include "tests/support/Poll.h"
#include "tools/devserver/http/ConfigHost.h"
#include "tools/devserver/http/TurnCredentials.h"

namespace quorva::devserver {
namespace {

using http::Outcome;
using testing::pollUntil;

class ConfigHostTest : public ::testing::Test {
  protected:
    // A fatal assertion in SetUp makes gtest skip the test body, so no test runs against a host
    // that failed to start.
    void SetUp() override { ASSERT_TRUE(host.start()); }

    http::HttpResult fetch(const std::string& path) {
        auto r = client.get(host.origin() + path);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a result.
        EXPECT_TRUE(pollUntil(client, [&] { return r->done(); }));
        return r->result();
    }

    // The address and 5055 come back in the configuration as serverUrl and udpPort. The host is
    // declared before the client, so it is destroyed after it.
    ConfigHost host{{QUORVA_CONTENT_DIR, QUORVA_PACK_DIR, "127.0.0.1", 5055, 0}};
    http::CurlHttpClient client;
};

TEST_F(ConfigHostTest, ConfigurationCarriesTheMarkAndTheLocalAddresses) {
    const auto r = fetch("/assets/configs/config.php?file=ConfigProduction&random=123");
    ASSERT_EQ(r.outcome, Outcome::Success);
    const std::string text = r.text();
    // rfind with position 0 only matches at the very start, so this is a prefix test for the
    // three-byte UTF-8 byte order mark. It has to be explicit: the JSON parser skips a leading
    // mark itself and would not report a missing one.
    ASSERT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
    const auto doc = nlohmann::json::parse(text.substr(3));
    EXPECT_EQ(doc["ServerConfig"]["serverUrl"], "127.0.0.1");
    EXPECT_EQ(doc["ServerConfig"]["udpPort"], 5055);
    // Compared with the running host's own origin, so bundle and image requests lead back to the
    // same server.
    EXPECT_EQ(doc["AssetBundleConfig"]["baseUrl"], host.origin() + "/assets/bundles");
    EXPECT_EQ(doc["ImageConfig"]["BaseUrl"], host.origin() + "/images");
}

TEST(TurnCredentials, UserCarriesTheExpiryAndThePasswordIsItsHmac) {
    // A known HMAC-SHA1 result pins the algorithm and the encoding: the 20-byte digest becomes 28
    // base64 characters, the last one padding.
    EXPECT_EQ(hmacSha1Base64("key", "The quick brown fox jumps over the lazy dog"),
              "3nybhbi3iqa8ino29wqQcBydtNk=");
    const auto credentials = turnCredentials("secret", 1700000000);
    EXPECT_EQ(credentials.user, "1700000000:local");
    // The signed text is the whole user name including ":local", not the bare expiry, so changing
    // either part changes the password.
    EXPECT_EQ(credentials.password, hmacSha1Base64("secret", "1700000000:local"));
}

TEST(ConfigHostRelays, ConfigurationNamesTheSignallingHostAndFreshRelayCredentials) {
    // Builds its own host instead of using the fixture, since the signalling and relay options
    // have to be set before construction.
    ConfigHostOptions options{QUORVA_CONTENT_DIR, QUORVA_PACK_DIR, "127.0.0.1", 5055, 0};
    options.signalHost = "127.0.0.1:4443";
    options.turnUrl = "127.0.0.1:3478";
    options.turnSecret = "run-secret";
    ConfigHost host(options);
    ASSERT_TRUE(host.start());
    http::CurlHttpClient client;
    auto r =
        client.get(host.origin() + "/assets/configs/config.php?file=ConfigProduction&random=1");
    ASSERT_TRUE(pollUntil(client, [&] { return r->done(); }));
    const auto doc = nlohmann::json::parse(r->result().text().substr(3));
    const auto& server = doc["ServerConfig"];
    EXPECT_EQ(server["SignalUrl"], "127.0.0.1:4443");
    EXPECT_EQ(server["TurnUrl"], "127.0.0.1:3478");
    const std::string user = server["TurnUser"];
    // Takes the digits before the colon, so "1700000000:local" would give 1700000000.
    const auto expiry = std::stoll(user.substr(0, user.find(':')));
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The clock is read after the reply arrived, so time spent on the request makes the remaining
    // life look shorter. The two bounds accept 3001 to 3601 seconds left, which tolerates a slow
    // run but not a stale or fixed expiry.
    EXPECT_GT(expiry, now + 3000);
    EXPECT_LE(expiry, now + 3601);
    EXPECT_EQ(user.substr(user.find(':')), ":local");
    // Recomputed from the shared secret and the expiry just parsed, which proves that the password
    // belongs to the user name sent beside it.
    EXPECT_EQ(server["TurnPass"], turnCredentials("run-secret", expiry).password);
}

TEST_F(ConfigHostTest, PathsAnswerByTheirRules) {
    // For config.php, random must be present and numeric: 10 passes, while a missing value or abc
    // gives 400. An encoded slash (%2F) in the file parameter is a bad request, whereas in a
    // module path it is simply not found. A bundle path with an empty platform segment still
    // answers 200, but an unlisted platform such as Linux gives 404.
    const struct {
        const char* path;
        long status;
    } rows[] = {
        {"/assets/configs/config.php?file=ConfigProduction&random=10", 200},
        {"/assets/configs/config.php?file=ConfigProduction", 400},
        {"/assets/configs/config.php?file=ConfigProduction&random=abc", 400},
        {"/assets/configs/config.php?file=..%2Fconfigs%2FConfigProduction&random=1", 400},
        {"/assets/configs/config.php?file=Missing&random=1", 404},
        {"/assets/configs/Modules/MainMobile.json", 200},
        {"/assets/configs/Modules/..%2FConfigProduction.json", 404},
        {"/assets/bundles/Android/common", 200},
        {"/assets/bundles/iOS/main", 200},
        {"/assets/bundles//common", 200},
        {"/assets/bundles/Linux/common", 404},
        {"/assets/bundles/Android/missing", 404},
        {"/images/avatars/00.png", 200},
        {"/images/gift/1.png", 200},
        {"/images/chat/1.png", 200},
        {"/images/avatars/99.png", 404},
        {"/images/other/00.png", 404},
    };
    for (const auto& row : rows) {
        // Not fatal, so one run reports every row that breaks, each named by its path.
        EXPECT_EQ(fetch(row.path).status, row.status) << row.path;
    }
}

TEST_F(ConfigHostTest, ViewDescriptionGetsExactlyOneMark) {
    const std::string text = fetch("/assets/configs/Modules/MainMobile.json").text();
    ASSERT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
    // Looks at the raw fourth byte because the parser would skip a second mark without complaint.
    // A file that already has a mark and is given another would show 0xEF here.
    EXPECT_EQ(text[3], '{');
    EXPECT_EQ(nlohmann::json::parse(text.substr(3))["Id"], "1");
}

TEST_F(ConfigHostTest, LogsTargetsAndClearsFailures) {
    // The failure is tied to a path, and the same path must answer normally once failures are
    // cleared.
    host.fail("/images/gift/1.png", {Failure::Kind::HttpError, 500});
    EXPECT_EQ(fetch("/images/gift/1.png").status, 500);
    host.clearFailures();
    EXPECT_EQ(fetch("/images/gift/1.png").status, 200);
    fetch("/assets/configs/config.php?file=ConfigProduction&random=77");
    const auto log = host.requests();
    // Three fetches were made, so the request answered with the injected 500 is logged too.
    // Entries keep arrival order and the full target with its query string.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2], "/assets/configs/config.php?file=ConfigProduction&random=77");
    host.clearRequests();
    EXPECT_TRUE(host.requests().empty());
}

TEST_F(ConfigHostTest, StopReleasesAStalledRequest) {
    host.fail("/images/gift/1.png", {Failure::Kind::Stall, 0});
    auto r = client.get(host.origin() + "/images/gift/1.png");
    // Lets the transfer move before the host stops. Whatever stage it has reached by then, the
    // handle must still become done, with a result that is not ok.
    client.poll();
    host.stop();
    ASSERT_TRUE(pollUntil(client, [&] { return r->done(); }));
    EXPECT_FALSE(r->result().ok());
}

}  // namespace
}  // namespace quorva::devserver

namespace quorva::devserver {
namespace {

// Copies by range, not as a C string, so the length is kept whatever bytes the text holds.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// A host that knows the user "u-me", and a client to post forms to it.
struct AvatarUpload : ::testing::Test {
    void SetUp() override {
        ConfigHostOptions options{QUORVA_CONTENT_DIR, QUORVA_PACK_DIR, "127.0.0.1", 5055, 0};
        options.uploadUserKeys = {"u-me"};
        // The accepted user keys go in through the options, so the host can only be created here,
        // after they are filled in.
        host = std::make_unique<ConfigHost>(options);
        ASSERT_TRUE(host->start());
    }
    // Takes the parts by value because they are moved into the client; the table rows below stay
    // intact.
    http::HttpResult post(std::vector<http::FormPart> parts) {
        auto r = client.postMultipart(host->origin() + "/avatars/upload", std::move(parts));
        EXPECT_TRUE(testing::pollUntil(client, [&] { return r->done(); }));
        return r->result();
    }
    http::HttpResult fetch(const std::string& path) {
        auto r = client.get(host->origin() + path);
        EXPECT_TRUE(testing::pollUntil(client, [&] { return r->done(); }));
        return r->result();
    }

    std::unique_ptr<ConfigHost> host;
    http::CurlHttpClient client;
};

// Only the eight-byte PNG signature is genuine and the rest cannot be decoded. That is enough for
// these tests, since the host accepts it as a picture.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "picture bytes";
const std::string kJpeg = std::string("\xFF\xD8\xFF\xE0", 4) + "picture bytes";

TEST_F(AvatarUpload, StoresASoundFormAndServesItUnderItsFileName) {
    const auto r = post({{"userkey", bytesOf("u-me"), "", ""},
                         {"image", bytesOf(kPng), "avatar_202612270813586861", "image/png"}});
    ASSERT_EQ(r.status, 200) << r.text();
    // Compares the whole map: one entry, keyed by the file name without an extension, holding the
    // bytes unchanged. The image URL below adds ".png" to that key.
    EXPECT_EQ(host->uploads(),
              (std::map<std::string, std::string>{{"avatar_202612270813586861", kPng}}));
    const auto served = fetch("/images/avatars/avatar_202612270813586861.png");
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.text(), kPng);
    EXPECT_EQ(fetch("/images/avatars/00.png").status, 200) << "the shipped avatars stay";
}

TEST_F(AvatarUpload, RefusesAnUnsoundFormWithAReason) {
    using P = http::FormPart;
    // The empty third field is the file name, which makes this a text field. The row that sets it
    // to "k" is refused for that reason alone.
    const P user{"userkey", bytesOf("u-me"), "", ""};
    const P image{"image", bytesOf(kPng), "avatar_1", "image/png"};
    struct Row {
        const char* name;
        std::vector<P> parts;
        std::string reason;
    };
    // Each row breaks one rule and is otherwise sound, so the expected reason can only come from
    // that rule. The size row, for example, has a PNG signature and matching type, but 21 bytes of
    // kPng plus 2097152 of filler exceed 2 MiB.
    const Row rows[] = {
        {"image before userkey", {image, user}, "the form must hold userkey then image"},
        {"no image", {user}, "the form must hold userkey then image"},
        {"a third part", {user, image, image}, "the form must hold userkey then image"},
        {"userkey sent as a file",
         {{"userkey", bytesOf("u-me"), "k", "text/plain"}, image},
         "userkey must be a text field"},
        {"a path as file name",
         {user, {"image", bytesOf(kPng), "../../etc", "image/png"}},
         "bad file name"},
        {"a file name with a dot",
         {user, {"image", bytesOf(kPng), "a.png", "image/png"}},
         "bad file name"},
        {"PNG bytes sent as JPEG",
         {user, {"image", bytesOf(kPng), "a", "image/jpg"}},
         "content type does not match a PNG or JPEG picture"},
        {"JPEG bytes sent as PNG",
         {user, {"image", bytesOf(kJpeg), "a", "image/png"}},
         "content type does not match a PNG or JPEG picture"},
        {"text sent as PNG",
         {user, {"image", bytesOf("hello"), "a", "image/png"}},
         "content type does not match a PNG or JPEG picture"},
        {"over 2 MiB",
         {user, {"image", bytesOf(kPng + std::string(2u * 1024u * 1024u, 'x')), "a", "image/png"}},
         "picture too large"},
        {"an unknown user", {{"userkey", bytesOf("u-other"), "", ""}, image}, "unknown user"},
    };
    for (const auto& row : rows) {
        // Adds the row name to a failure in either check below.
        SCOPED_TRACE(row.name);
        const auto r = post(row.parts);
        EXPECT_EQ(r.status, 400);
        EXPECT_EQ(r.text(), row.reason);
    }
    // Must come before the JPEG upload, which succeeds and would leave an entry. It shows that no
    // refused form was stored.
    EXPECT_TRUE(host->uploads().empty());
    const auto jpeg = post({user, {"image", bytesOf(kJpeg), "avatar_2", "image/jpg"}});
    EXPECT_EQ(jpeg.status, 200) << "a JPEG sent as image/jpg is taken";
}

}  // namespace
}  // namespace quorva::devserver
