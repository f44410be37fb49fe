/*
 * Exercises the loading of remote pictures into UI images, mostly against a local server with a
 * real HTTP client. A routine started on a screen component asks for an address; the shared cache
 * answers at once, joins a running transfer or starts a new one, and the routine then sets the
 * image or a fallback. Transfers advance when the client is polled and routines when frames run,
 * so the helpers do both. The retry delay is measured on a time value that the tests move by hand,
 * apart from the scene's clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/images/LoadRemoteImage.h"
#include "common/images/UrlHelper.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/FakeHttpClient.h"
#include "tests/support/Poll.h"
#include "tools/devserver/http/ConfigHost.h"

namespace quorva::common {
namespace {

using Clock = RemoteImageCache::Clock;
using devserver::Failure;

// The screen component the routines run on.
class Screen : public engine::Component {};

class LoadRemoteImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fallback pictures must be in the resources before any load, because every failure
        // path shows one of them.
        ASSERT_TRUE(LoadRemoteImage::PublishFallbacks(
            *resources, std::filesystem::path(QUORVA_CONTENT_DIR) / "resources" / "Images"));
        ASSERT_TRUE(host.start());
        http::HttpOptions o;
        o.connectTimeout = std::chrono::milliseconds(2000);
        // The short limits keep a connection that stalls from holding up the test.
        o.lowSpeedTime = std::chrono::seconds(1);
        http = std::make_shared<http::CurlHttpClient>(o);
        use(http);
    }
    // The loader is shared by the whole process and its time function points into this fixture, so
    // it is dropped before the fixture goes away.
    void TearDown() override { LoadRemoteImage::Use({}); }

    void use(std::shared_ptr<http::HttpClient> client) {
        // Failed addresses are left alone for 30 seconds, measured on the fixture's own time, so
        // no test has to wait for real.
        LoadRemoteImage::Use(
            {std::move(client), resources, {16, std::chrono::seconds(30)}, [this] { return now; }});
    }

    ui::Image& element(const std::string& name) {
        return scene.createObject(name).addComponent<ui::Image>();
    }
    void load(const std::string& url, ui::Image& image, bool isAvatar) {
        // The routine belongs to the screen and not to the image, so it ends with the screen. Its
        // first part runs inside this call, which is why a cached picture can be checked right
        // after it.
        screen.startRoutine(LoadRemoteImage::RealLoadImageSprite(url, image, isAvatar));
    }
    bool runUntil(const std::function<bool()>& done) {
        return testing::pollUntil(*http, [&] {
            // A frame follows each poll, so that a routine can pick up an answer before the
            // condition is checked.
            engine::runFrames(scene, clock, 0.05);
            return done();
        });
    }
    // Frames and polls enough for any loopback answer to arrive.
    void settle() {
        // Stops as soon as no transfer is active; the cap of 200 rounds keeps a stuck one from
        // hanging the test. The two frames after the loop let the routines act on the last answer.
        for (int i = 0; i < 200 && http->active() > 0; ++i) {
            runUntil([] { return true; });
        }
        engine::runFrames(scene, clock, 0.05, 2);
    }
    std::size_t requestsFor(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : host.requests()) {
            // Adds one for each exact match of the path. The tests use the count to show that a
            // picture came from the cache.
            n += r == path;
        }
        return n;
    }
    std::string avatar(const char* name) const {
        return UrlHelper::GetAvatarUrl(host.origin() + "/images", name);
    }
    ui::SpritePtr fallback(bool isAvatar) const { return LoadRemoteImage::Fallback(isAvatar); }

    // The host is given this folder's path, so the folder is declared first and outlives it.
    testing::TempDir packs;
    devserver::ConfigHost host{{QUORVA_CONTENT_DIR, packs.path(), "127.0.0.1", 0, 0}};
    std::shared_ptr<engine::Resources> resources = std::make_shared<engine::Resources>();
    std::shared_ptr<http::HttpClient> http;
    // Starts at the real time and then changes only when a test adds to it.
    Clock::time_point now = Clock::now();
    engine::ManualClock clock;
    engine::Scene scene{clock};
    Screen& screen = scene.createObject("Screen").addComponent<Screen>();
};

TEST_F(LoadRemoteImageTest, PictureArrivesOnceAndIsSharedByEveryElement) {
    ui::Image& first = element("First");
    ui::Image& second = element("Second");
    const std::string url = avatar("07");
    load(url, first, true);
    load(url, second, true);  // asked for while the first transfer runs
    ASSERT_TRUE(runUntil([&] { return first.sprite() && second.sprite(); }));
    const auto& sprite = first.sprite();
    EXPECT_EQ(second.sprite(), sprite);
    EXPECT_NE(sprite, fallback(true));
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_GT(sprite->texture->width(), 0);
    // The sprite covers the full width of its texture, with its pivot in the corner at zero.
    EXPECT_EQ(sprite->rect.width, static_cast<float>(sprite->texture->width()));
    EXPECT_EQ(sprite->pivot.x, 0.0f);
    EXPECT_EQ(sprite->pivot.y, 0.0f);

    ui::Image& later = element("Later");
    load(url, later, true);  // served from the cache at once
    EXPECT_EQ(later.sprite(), sprite);
    settle();
    // Three elements asked for the picture: one started the transfer, one joined it and one was
    // served from the cache.
    EXPECT_EQ(requestsFor("/images/avatars/07.png"), 1u);
}

TEST_F(LoadRemoteImageTest, ElementDestroyedBeforeArrivalGetsNothingButTheCacheFills) {
    engine::GameObject& closing = scene.createObject("Closing");
    ui::Image& image = closing.addComponent<ui::Image>();
    const std::string url = avatar("08");
    load(url, image, true);
    // The screen lives on, so its routine keeps running and must notice that the image is gone.
    scene.destroy(closing);
    ASSERT_TRUE(runUntil([&] { return LoadRemoteImage::spritesDict().find(url, now) != nullptr; }));
    settle();

    ui::Image& next = element("Next");
    load(url, next, true);
    EXPECT_EQ(next.sprite(), LoadRemoteImage::spritesDict().find(url, now));
    EXPECT_EQ(requestsFor("/images/avatars/08.png"), 1u);
}

TEST_F(LoadRemoteImageTest, ScreenDestroyedStopsItsRoutineOnly) {
    engine::GameObject& other = scene.createObject("OtherScreen");
    Screen& closing = other.addComponent<Screen>();
    ui::Image& image = element("Kept");
    const std::string url = avatar("09");
    closing.startRoutine(LoadRemoteImage::RealLoadImageSprite(url, image, true));
    scene.destroy(other);
    ASSERT_TRUE(runUntil([&] { return LoadRemoteImage::spritesDict().find(url, now) != nullptr; }));
    settle();
    // The transfer still completed and filled the cache, but the routine that would have set this
    // image ended with its screen.
    EXPECT_EQ(image.sprite(), nullptr);
}

TEST_F(LoadRemoteImageTest, FailureShowsTheFallbackAndIsAskedAgainAfterTheDelay) {
    const struct {
        const char* folder;
        bool isAvatar;
        Failure failure;
    } rows[] = {
        {"avatars", true, {Failure::Kind::HttpError, 404}},
        {"gift", false, {Failure::Kind::HttpError, 503}},
        {"chat", false, {Failure::Kind::Truncate, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.folder);
        const std::string served =
            std::string("/images/") + row.folder + "/" + (row.isAvatar ? "01" : "1") + ".png";
        const std::string url = host.origin() + served;
        host.fail(served, row.failure);

        ui::Image& failed = element("Failed");
        load(url, failed, row.isAvatar);
        ASSERT_TRUE(runUntil([&] { return failed.sprite() != nullptr; }));
        EXPECT_EQ(failed.sprite(), fallback(row.isAvatar));

        // Within the delay: the fallback at once, no transfer.
        now += std::chrono::seconds(29);
        ui::Image& soon = element("Soon");
        load(url, soon, row.isAvatar);
        EXPECT_EQ(soon.sprite(), fallback(row.isAvatar));
        settle();
        EXPECT_EQ(requestsFor(served), 1u);

        // After it: asked again, and the picture now arrives.
        host.clearFailures();
        // Makes 31 seconds in total, just past the delay.
        now += std::chrono::seconds(2);
        ui::Image& again = element("Again");
        load(url, again, row.isAvatar);
        ASSERT_TRUE(runUntil([&] { return again.sprite() != nullptr; }));
        EXPECT_NE(again.sprite(), fallback(row.isAvatar));
        EXPECT_EQ(requestsFor(served), 2u);
    }
}

TEST_F(LoadRemoteImageTest, RefusedOrEmptyAddressShowsTheFallbackWithoutARequest) {
    const std::string base = host.origin() + "/images";
    const struct {
        std::string url;
        bool isAvatar;
    } rows[] = {
        {UrlHelper::GetAvatarUrl(base, "../../assets/configs/x"), true},
        {UrlHelper::GetGiftUrl(base, "a?b=c"), false},
        {UrlHelper::GetChatIconUrl(base, ""), false},
        {"", true},
    };
    for (const auto& row : rows) {
        // A name with path steps or a query part, or no name at all, yields no address, so the
        // loader has nothing to send.
        ASSERT_EQ(row.url, "");
        ui::Image& image = element("Refused");
        load(row.url, image, row.isAvatar);
        EXPECT_EQ(image.sprite(), fallback(row.isAvatar));
    }
    settle();
    EXPECT_TRUE(host.requests().empty());
    // These fallbacks leave no entry in the cache.
    EXPECT_EQ(LoadRemoteImage::spritesDict().size(), 0u);
}

TEST_F(LoadRemoteImageTest, BodyThatIsNoPictureShowsNotAvailableEvenForAvatars) {
    auto fake = std::make_shared<http::FakeHttpClient>();
    // Replaces the real client, so that the test can choose the exact bytes of the answer.
    use(fake);
    ui::Image& image = element("Avatar");
    load("https://img.example.com/avatars/03.png", image, true);
    ASSERT_EQ(fake->sent().size(), 1u);
    // The transfer succeeds with status 200, but its two bytes cannot be decoded. That is treated
    // differently from a failed transfer, which would show the avatar fallback.
    ASSERT_TRUE(fake->respond("https://img.example.com/avatars/03.png",
                              {http::Outcome::Success, 200, "", {'n', 'o'}, std::nullopt}));
    engine::runFrames(scene, clock, 0.05, 2);
    EXPECT_EQ(image.sprite(), fallback(false));
    // The check above means something only if the two fallbacks are different pictures.
    EXPECT_NE(fallback(false), fallback(true));
}

}  // namespace
}  // namespace quorva::common
