/*
 * Runs the curl client against a development server started in the same process, which can be told
 * to fail on a chosen path. A request starts with get, getPack, getImage or postMultipart, moves
 * on only while the client is polled, and ends with an outcome, a status and an error text. The
 * tests cover completion, failures, size caps, picture decoding, uploads and cancelling. The last
 * two need no server, as they check which addresses may be contacted at all.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/http/CurlHttpClient.h"
#include "tests/support/Poll.h"
#include "tools/devserver/http/ConfigHost.h"

namespace quorva::http {
namespace {

using devserver::ConfigHost;
using devserver::ConfigHostOptions;
using devserver::Failure;
using testing::pollUntil;

constexpr const char* kView = "/assets/configs/Modules/MainMobile.json";

// Short limits keep the stalled and trickled cases brief. The deadline grows with the announced
// length, and at 1 MiB a second a small body adds next to nothing.
HttpOptions shortTimeouts() {
    HttpOptions o;
    o.connectTimeout = std::chrono::milliseconds(2000);
    o.lowSpeedTime = std::chrono::seconds(1);
    o.deadlineBase = std::chrono::milliseconds(1000);
    o.deadlineBytesPerSecond = 1024 * 1024;
    return o;
}

// The client is declared after the host and so is destroyed first, which ends its transfers while
// the server still exists.
class HttpClientTest : public ::testing::Test {
  protected:
    // A fatal failure here makes the framework skip the test body, so no test runs without a
    // server.
    void SetUp() override { ASSERT_TRUE(host.start()); }

    std::shared_ptr<HttpRequest> fetch(const std::string& path) {
        auto r = client.get(host.origin() + path);
        // EXPECT and not ASSERT, because ASSERT can be used only in functions returning void.
        // After a timeout the caller gets a request that is not done.
        EXPECT_TRUE(pollUntil(client, [&] { return r->done(); }));
        return r;
    }

    ConfigHost host{{QUORVA_CONTENT_DIR, QUORVA_PACK_DIR, "127.0.0.1", 5055, 0}};
    CurlHttpClient client{shortTimeouts()};
};

// The request must still be open right after get; the callback comes from a later poll, by which
// time the request already reports done.
TEST_F(HttpClientTest, GetDeliversBodyAndCompletesOnceInsidePoll) {
    int calls = 0;
    auto r = client.get(host.origin() + kView, [&](const HttpRequest& done) {
        ++calls;
        EXPECT_TRUE(done.done());
    });
    EXPECT_FALSE(r->done());
    EXPECT_EQ(client.active(), 1u);
    ASSERT_TRUE(pollUntil(client, [&] { return r->done(); }));
    // One more poll after completion shows that the callback is not repeated.
    client.poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r->result().outcome, Outcome::Success);
    EXPECT_EQ(r->result().status, 200);
    EXPECT_TRUE(r->result().error.empty());
    // Searching backwards from position 0 is a starts-with test. The body keeps its UTF-8 byte
    // order mark in front of the brace.
    EXPECT_EQ(r->result().text().rfind("\xEF\xBB\xBF{", 0), 0u);
    EXPECT_FLOAT_EQ(r->progress(), 1.0f);
    EXPECT_EQ(client.active(), 0u);
}

// With inject false the failure column is not used and the host answers normally.
struct FailureRow {
    const char* label;
    const char* path;
    bool inject;
    Failure failure;
    Outcome outcome;
    long status;
};

// Status and outcome are separate: a truncated or trickled body has already delivered its 200 and
// still ends as a network error, while the stalled transfer got no status and keeps 0.
TEST_F(HttpClientTest, FailuresEndAsHttpOrNetworkErrors) {
    const FailureRow rows[] = {
        {"missing file", "/assets/configs/Modules/Nope.json", false, {}, Outcome::HttpError, 404},
        {"injected 503", kView, true, {Failure::Kind::HttpError, 503}, Outcome::HttpError, 503},
        {"truncated body", kView, true, {Failure::Kind::Truncate, 0}, Outcome::NetworkError, 200},
        {"stalled transfer", kView, true, {Failure::Kind::Stall, 0}, Outcome::NetworkError, 0},
        // 160 bytes a second: above the low-speed floor, far past the deadline.
        {"trickled transfer", kView, true, {Failure::Kind::Trickle, 0}, Outcome::NetworkError, 200},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // Several rows use the same path, so a failure left from the row before would spoil the
        // next one.
        host.clearFailures();
        if (row.inject) {
            host.fail(row.path, row.failure);
        }
        auto r = fetch(row.path);
        EXPECT_EQ(r->result().outcome, row.outcome);
        EXPECT_EQ(r->result().status, row.status);
        EXPECT_FALSE(r->result().error.empty());
    }
}

TEST_F(HttpClientTest, RefusedConnectionIsANetworkError) {
    const std::string origin = host.origin();
    host.stop();
    auto r = client.get(origin + kView);
    ASSERT_TRUE(pollUntil(client, [&] { return r->done(); }));
    EXPECT_EQ(r->result().outcome, Outcome::NetworkError);
    EXPECT_EQ(r->result().status, 0);
}

TEST_F(HttpClientTest, BodyLargerThanTheLimitIsRefused) {
    HttpOptions small = shortTimeouts();
    small.maxBodyBytes = 16;
    CurlHttpClient limited(small);
    auto r = limited.get(host.origin() + kView);
    ASSERT_TRUE(pollUntil(limited, [&] { return r->done(); }));
    EXPECT_EQ(r->result().outcome, Outcome::NetworkError);
    // A body over the cap is dropped as a whole, not cut to its first 16 bytes.
    EXPECT_TRUE(r->result().body.empty());
}

// A document's cap is small, a pack's large; a body announced past its cap
// ends at once, however long its announced length would allow it.
TEST_F(HttpClientTest, EachKindHasItsOwnBodyCap) {
    HttpOptions tiny = shortTimeouts();
    tiny.maxDocumentBytes = 64;
    CurlHttpClient tinyDocuments(tiny);
    auto document = tinyDocuments.get(host.origin() + kView);
    // Same address as the document request, so the different result can come only from the kind of
    // call: the 64 byte cap applies to documents and not to packs.
    auto pack = tinyDocuments.getPack(host.origin() + kView);
    ASSERT_TRUE(pollUntil(tinyDocuments, [&] { return document->done() && pack->done(); }));
    EXPECT_EQ(document->result().outcome, Outcome::NetworkError);
    EXPECT_EQ(document->result().error, "response larger than 64 bytes");
    EXPECT_EQ(pack->result().outcome, Outcome::Success);

    // 1 MiB announced, trickled: its length at one byte a second would allow
    // twelve days, and the growing body takes minutes to pass 64 KiB.
    HttpOptions slow = shortTimeouts();
    slow.maxDocumentBytes = 64 * 1024;
    // At this rate the deadline is far too long to end the transfer, which leaves the cap of 64 *
    // 1024 = 65536 bytes as the limit under test.
    slow.deadlineBytesPerSecond = 1;
    CurlHttpClient slowDeadline(slow);
    host.fail("/trickle.json", {Failure::Kind::Trickle, 0});
    auto trickled = slowDeadline.get(host.origin() + "/trickle.json");
    ASSERT_TRUE(pollUntil(slowDeadline, [&] { return trickled->done(); }));
    EXPECT_EQ(trickled->result().outcome, Outcome::NetworkError);
    EXPECT_EQ(trickled->result().error, "response larger than 65536 bytes");
}

TEST_F(HttpClientTest, PictureRequestsDecodeOrSayWhyNot) {
    auto avatar = client.getImage(host.origin() + "/images/avatars/03.png");
    // The transfer of this JSON file succeeds and only the decoding fails, so callers must check
    // `image` as well as the outcome.
    auto notPicture = client.getImage(host.origin() + kView);
    ASSERT_TRUE(pollUntil(client, [&] { return avatar->done() && notPicture->done(); }));
    ASSERT_TRUE(avatar->result().image.has_value());
    EXPECT_EQ(avatar->result().image->width, 128);
    EXPECT_EQ(avatar->result().image->height, 128);
    // Four bytes a pixel, without padding: 128 * 128 * 4 = 65536.
    EXPECT_EQ(avatar->result().image->pixels.size(), 128u * 128u * 4u);

    EXPECT_EQ(notPicture->result().outcome, Outcome::Success);
    EXPECT_FALSE(notPicture->result().image.has_value());
    EXPECT_FALSE(notPicture->result().error.empty());
}

TEST_F(HttpClientTest, MultipartPostSendsFieldsAndFile) {
    // The host takes the avatar form from a user it knows and keeps the file's bytes.
    ConfigHostOptions options{QUORVA_CONTENT_DIR, QUORVA_PACK_DIR, "127.0.0.1", 5055, 0};
    options.uploadUserKeys = {"u42"};
    ConfigHost uploads(options);
    ASSERT_TRUE(uploads.start());
    // The PNG signature contains CR and LF, which a multipart body also uses as separators, so the
    // comparison below shows that file bytes pass unchanged.
    std::vector<std::uint8_t> picture{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Pads the 8 signature bytes with 292 sevens; the host reports the total of 300.
    picture.resize(300, 7);
    std::vector<FormPart> parts{
        {"userkey", {'u', '4', '2'}, "", ""},
        {"image", picture, "me", "image/png"},
    };
    auto r = client.postMultipart(uploads.origin() + "/avatars/upload", parts);
    ASSERT_TRUE(pollUntil(client, [&] { return r->done(); }));
    ASSERT_EQ(r->result().outcome, Outcome::Success) << r->result().text();
    EXPECT_EQ(r->result().text(), R"({"fileName":"me","bytes":300})");
    EXPECT_EQ(
        uploads.uploads(),
        (std::map<std::string, std::string>{{"me", std::string(picture.begin(), picture.end())}}));

    // This form has no image part and a user key the host was not given.
    auto missing =
        client.postMultipart(uploads.origin() + "/avatars/upload", {{"userkey", {'u'}, "", ""}});
    ASSERT_TRUE(pollUntil(client, [&] { return missing->done(); }));
    EXPECT_EQ(missing->result().status, 400);
}

TEST_F(HttpClientTest, DroppingTheHandleCancelsTheTransfer) {
    // A stalled transfer cannot finish by itself, so it is still active when the handle is
    // dropped.
    host.fail(kView, {Failure::Kind::Stall, 0});
    bool called = false;
    auto r = client.get(host.origin() + kView, [&](const HttpRequest&) { called = true; });
    client.poll();
    EXPECT_EQ(client.active(), 1u);
    // The caller's pointer keeps the request alive. Once it is gone, the next poll removes the
    // transfer and the callback is never run, so whoever wants an answer must hold on to the
    // handle.
    r.reset();
    client.poll();
    EXPECT_EQ(client.active(), 0u);
    EXPECT_FALSE(called);
}

// Https may go anywhere, plain http only to the local machine. The host has to match as a whole:
// 127.0.0.1.example.com merely begins like a loopback address and is refused, and other schemes
// are refused even for loopback.
TEST(HttpTransport, PlainHttpOnlyTowardsLoopback) {
    struct Row {
        const char* url;
        bool allowed;
    } rows[] = {
        {"https://example.com/a", true}, {"http://127.0.0.1:8080/a", true},
        {"http://localhost/a", true},    {"http://[::1]:99/a", true},
        {"http://example.com/a", false}, {"http://127.0.0.1.example.com/a", false},
        {"ftp://127.0.0.1/a", false},    {"file:///etc/passwd", false},
        {"not an address", false},
    };
    HttpOptions options;
    for (const auto& row : rows) {
        std::string why;
        EXPECT_EQ(transportAllowed(row.url, options, &why), row.allowed) << row.url;
        // A reason is written exactly when the address is refused.
        EXPECT_EQ(why.empty(), row.allowed) << row.url;
    }
}

TEST(HttpTransport, RefusedAddressCompletesInThePollWithoutATransfer) {
    CurlHttpClient client;
    int calls = 0;
    auto r = client.get("http://example.com/config", [&](const HttpRequest&) { ++calls; });
    // The request is done as soon as get returns, but the callback still waits for poll, so
    // callers never see it run inside get.
    EXPECT_TRUE(r->done());
    EXPECT_EQ(calls, 0);
    client.poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r->result().outcome, Outcome::NetworkError);
    EXPECT_EQ(r->result().error, "plain http refused for a remote host");
}

}  // namespace
}  // namespace quorva::http
