/*
 * Runs the pack cache end to end: a local HTTP host serves pack files from one temporary folder, a
 * curl client fetches them, and the cache keeps its copies under a second one. Tests ask for a
 * pack by address and version, then poll the client until the request is done, since the transfer
 * advances through that polling. Results are judged by the pack, the error text, the file on disk
 * and the number of requests the host saw. Loaded packs stay registered until unloaded, so tests
 * that load the same content twice must unload in between.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/PackCache.h"
#include "platform/http/CurlHttpClient.h"
#include "tests/support/Poll.h"
#include "tools/devserver/http/ConfigHost.h"

namespace quorva::assets {
namespace {

namespace fs = std::filesystem;
using devserver::Failure;
using testing::pollUntil;

// The body is all that varies, so two files written with the same body count as the same content.
Bytes packWithText(const std::string& body) {
    PackWriter w;
    w.add("about", AssetKind::Text, Bytes(body.begin(), body.end()));
    return w.finish();
}

void writeFile(const fs::path& file, const Bytes& bytes) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // the host or the cache reads it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

class PackCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeFile(served.path() / "common.qpak", packWithText("one"));
        // A failed ASSERT in SetUp keeps the test body from running without a host.
        ASSERT_TRUE(host.start());
    }

    std::string url(const std::string& name) const {
        return host.origin() + "/assets/bundles/Android/" + name;
    }

    // Done means finished, not successful: callers still have to look at pack() and error().
    std::shared_ptr<PackRequest> load(const std::string& name, std::uint32_t version) {
        auto r = cache.request(url(name), version);
        EXPECT_TRUE(pollUntil(client, [&] { return r->done(); }));
        return r;
    }

    // A count that stays the same across a load shows that the pack came from disk.
    std::size_t downloads() const { return host.requests().size(); }

    // Order matters: the host is built from served, and the cache from disk and client.
    // Destruction runs in reverse, so the cache goes before the client it uses and the folders go
    // last.
    testing::TempDir served;
    testing::TempDir disk;
    devserver::ConfigHost host{{QUORVA_CONTENT_DIR, served.path(), "127.0.0.1", 0, 0}};
    http::CurlHttpClient client;
    PackCache cache{disk.path() / "packs", client};
};

TEST_F(PackCacheTest, SameAddressAndVersionComeFromDiskOtherVersionsDownload) {
    EXPECT_TRUE(cache.ready());
    auto first = load("common", 7);
    ASSERT_TRUE(first->pack()) << first->error();
    EXPECT_FALSE(first->fromCache());
    EXPECT_EQ(*first->pack()->text("about"), "one");
    EXPECT_TRUE(fs::exists(cache.fileFor(url("common"), 7)));
    EXPECT_EQ(downloads(), 1u);

    // Without this, the second load would meet its own content still loaded and give no pack.
    first->pack()->unload();
    auto again = load("common", 7);
    ASSERT_TRUE(again->pack());
    EXPECT_TRUE(again->fromCache());
    EXPECT_EQ(downloads(), 1u);

    // A new version on the host replaces the cached one.
    again->pack()->unload();
    writeFile(served.path() / "common.qpak", packWithText("two"));
    auto next = load("common", 8);
    ASSERT_TRUE(next->pack());
    EXPECT_FALSE(next->fromCache());
    EXPECT_EQ(*next->pack()->text("about"), "two");
    EXPECT_EQ(downloads(), 2u);
    // Storing version 8 removes the version 7 file of the same address.
    EXPECT_FALSE(fs::exists(cache.fileFor(url("common"), 7)));
    EXPECT_TRUE(fs::exists(cache.fileFor(url("common"), 8)));
}

TEST_F(PackCacheTest, FailedDownloadsGiveAnErrorAndStoreNothing) {
    auto damaged = packWithText("three");
    // The digest covers the bytes that follow it, so one flipped bit in the last byte breaks the
    // match while the magic and the length stay right.
    damaged.back() ^= 0x20;
    writeFile(served.path() / "damaged.qpak", damaged);
    // No such file is served either, so without this rule the row would get 404 instead of 500.
    host.fail("/assets/bundles/Android/broken", {Failure::Kind::HttpError, 500});
    const struct {
        const char* name;
        const char* says;
    } rows[] = {
        {"damaged", "pack digest mismatch"},
        {"broken", "500"},
        {"absent", "404"},
    };
    for (const auto& row : rows) {
        auto r = load(row.name, 1);
        EXPECT_EQ(r->pack(), nullptr) << row.name;
        EXPECT_NE(r->error().find(row.says), std::string::npos) << row.name << ": " << r->error();
        EXPECT_FALSE(fs::exists(cache.fileFor(url(row.name), 1))) << row.name;
    }
}

// Content decides here, not the address. A null pack with an empty error is an outcome of its own,
// so null alone doesn't mean that the download failed.
TEST_F(PackCacheTest, SecondCopyOfLoadedContentGivesNoPackAndNoError) {
    writeFile(served.path() / "copy.qpak", packWithText("one"));
    auto original = load("common", 1);
    ASSERT_TRUE(original->pack());
    auto copy = load("copy", 1);
    EXPECT_EQ(copy->pack(), nullptr);
    EXPECT_TRUE(copy->error().empty());

    // Once the original is unloaded the same content loads again.
    original->pack()->unload();
    auto later = load("copy", 1);
    EXPECT_NE(later->pack(), nullptr);
}

TEST_F(PackCacheTest, DamagedCacheFileIsFetchedAgain) {
    ASSERT_TRUE(load("common", 3)->pack());
    const auto file = cache.fileFor(url("common"), 3);
    // Five bytes can't hold the four-byte magic and a SHA-256 digest, so the cached file fails to
    // load and the cache goes back to the host.
    writeFile(file, Bytes{'Q', 'P', 'K', '1', 0});
    auto r = load("common", 3);
    ASSERT_TRUE(r->pack());
    EXPECT_FALSE(r->fromCache());
    EXPECT_EQ(downloads(), 2u);
}

TEST_F(PackCacheTest, ProgressRisesToOne) {
    auto r = cache.request(url("common"), 5);
    // Checked before the first poll, while the transfer is still open.
    EXPECT_FALSE(r->done());
    EXPECT_GE(r->progress(), 0.0f);
    EXPECT_LT(r->progress(), 1.0f);
    ASSERT_TRUE(pollUntil(client, [&] { return r->done(); }));
    EXPECT_FLOAT_EQ(r->progress(), 1.0f);
}

}  // namespace
}  // namespace quorva::assets
