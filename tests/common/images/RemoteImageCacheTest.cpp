/*
 * Checks which entry the image cache drops when it is full, how long a stored failure is shown,
 * and that a sprite already handed out survives its removal. Time points are passed into the
 * lookups, so expiry is tested without waiting.
 */
#include <gtest/gtest.h>

#include "common/images/RemoteImageCache.h"

namespace quorva::common {
namespace {

using Clock = RemoteImageCache::Clock;
using std::chrono::seconds;

RemoteImageCache::SpritePtr sprite(const std::string& name) {
    return std::make_shared<const ui::Sprite>(ui::Sprite{name, nullptr, {}, {}});
}

TEST(RemoteImageCache, EvictsTheLeastRecentlyUsed) {
    RemoteImageCache cache({3, seconds(30)});
    const auto t = Clock::now();
    cache.store("a", sprite("a"));
    cache.store("b", sprite("b"));
    cache.store("c", sprite("c"));
    ASSERT_TRUE(cache.find("a", t));  // a is now the most recent
    // The cache is full and the lookup has just renewed a, which leaves b as the oldest entry, so
    // d takes b's place.
    cache.store("d", sprite("d"));
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_FALSE(cache.find("b", t));
    EXPECT_EQ(cache.find("a", t)->name, "a");
    EXPECT_EQ(cache.find("c", t)->name, "c");
    EXPECT_EQ(cache.find("d", t)->name, "d");
}

TEST(RemoteImageCache, FailureShowsTheFallbackUntilItsRetryTime) {
    RemoteImageCache cache({8, seconds(30)});
    const auto t = Clock::now();
    cache.storeFailure("x", sprite("fallback"), t);
    EXPECT_EQ(cache.find("x", t + seconds(29))->name, "fallback");
    // The limit is exclusive: the fallback is still found at 29 seconds but not at 30, and the
    // expired entry no longer counts towards the size.
    EXPECT_FALSE(cache.find("x", t + seconds(30)));
    EXPECT_EQ(cache.size(), 0u);

    // A success afterwards is kept for good.
    cache.store("x", sprite("real"));
    EXPECT_EQ(cache.find("x", t + seconds(3600))->name, "real");
}

TEST(RemoteImageCache, StoringAgainReplacesAndEvictedSpritesLiveOn) {
    RemoteImageCache cache({1, seconds(30)});
    const auto t = Clock::now();
    cache.store("a", sprite("old"));
    // This pointer shares ownership of the old sprite, so its name can still be read after a is
    // replaced and then evicted.
    auto shown = cache.find("a", t);
    cache.store("a", sprite("new"));
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.find("a", t)->name, "new");
    cache.store("b", sprite("b"));
    EXPECT_FALSE(cache.find("a", t));
    EXPECT_EQ(shown->name, "old");
}

}  // namespace
}  // namespace quorva::common
