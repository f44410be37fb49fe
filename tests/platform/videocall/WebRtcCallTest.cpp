// What only the GStreamer backend can show: real pictures, real sound, ICE
// kept to 127.0.0.1, and the TURN relay path.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "platform/videocall/WebRtcCall.h"
#include "platform/videocall/WebRtcCallFactory.h"
#include "tests/platform/videocall/LocalRelay.h"
#include "tools/devserver/http/TurnCredentials.h"
#include "tools/devserver/turn/TurnRelay.h"

namespace quorva::videocall {
namespace {

using testing::CallParty;
using testing::LocalRelay;
using testing::pumpFor;

class WebRtcCallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WebRtcOptions options;
        options.testCamera = true;
        options.soundDevices = false;
        // Without the relay's own authority the wss connection would be refused, as its
        // certificate comes from no public one.
        options.caPem = LocalRelay::get().certificates.caPem;
        factory = std::make_unique<WebRtcCallFactory>(options);
        bool ready = false;
        factory->ensureInit([&] { ready = true; }, [](const std::string&) {});
        ASSERT_TRUE(ready);
    }
    CallParty join(const std::string& userKey, bool video, bool audio, const std::string& address,
                   NetworkConfig network = {}, const std::string& camera = {}) {
        // A config that already has an address is used unchanged, and `userKey` is then ignored;
        // such a config must carry the key itself, as those from relayed() do.
        if (network.signalingUrl.empty()) {
            network = testing::networkFor(userKey, LocalRelay::get().url);
        }
        CallParty party;
        party.call = factory->createCall(network);
        party.attach();
        MediaConfig media;
        media.video = video;
        media.audio = audio;
        media.videoDeviceName = camera;
        party.call->configure(media);
        party.call->listen(address);
        return party;
    }
    // The cast holds because the calls in this fixture come from a WebRtcCallFactory.
    static WebRtcCall& real(CallParty& party) { return static_cast<WebRtcCall&>(*party.call); }
    static void expectLoopbackCandidates(CallParty& party) {
        const auto& seen = real(party).candidateAddresses();
        // Without this check an empty list would pass the loop below and prove nothing.
        EXPECT_FALSE(seen.empty());
        for (const std::string& address : seen) {
            EXPECT_EQ(address, "127.0.0.1");
        }
    }

    std::unique_ptr<WebRtcCallFactory> factory;
};

TEST_F(WebRtcCallTest, SolidTestCameraArrivesInItsColourAndKeepsComing) {
    EXPECT_EQ(factory->defaultVideoDevice(), "Test Pattern");
    CallParty singer = join("singer", true, false, "qr_colour");
    CallParty viewer = join("viewer", false, false, "qr_colour");
    // The id is tested first because no connection exists at the start.
    ASSERT_TRUE(pumpFor({&singer, &viewer}, [&] {
        const ConnectionId id = viewer.connectionTo("singer");
        return id != kInvalidConnection && viewer.count(CallEventKind::FrameUpdate, id) >= 5;
    }));
    const ConnectionId id = viewer.connectionTo("singer");
    const CallEvent* frame = viewer.last(CallEventKind::FrameUpdate, id);
    ASSERT_TRUE(frame && frame->frame);
    ASSERT_EQ(frame->frame->width, 320);
    ASSERT_EQ(frame->frame->height, 240);
    // Sums red, green and blue over the whole picture; the fourth byte of each pixel is skipped.
    double sum[3] = {0, 0, 0};
    const auto& bytes = frame->frame->bytes;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            sum[c] += bytes[i + c];
        }
    }
    const double pixels = static_cast<double>(bytes.size() / 4);
    for (int c = 0; c < 3; ++c) {
        // The average is compared, within 16 of 255 steps, because colour conversion and lossy
        // video coding shift single pixels.
        EXPECT_NEAR(sum[c] / pixels, kTestPatternColour[c], 16.0) << "channel " << c;
    }

    const std::size_t before = viewer.count(CallEventKind::FrameUpdate, id);
    // The condition is never true, so this runs for the full two seconds. Ten more frames in that
    // time means at least five a second.
    pumpFor(
        {&singer, &viewer}, [] { return false; }, std::chrono::seconds(2));
    EXPECT_GE(viewer.count(CallEventKind::FrameUpdate, id), before + 10);
    expectLoopbackCandidates(singer);
    expectLoopbackCandidates(viewer);
}

TEST_F(WebRtcCallTest, ToneIsHeardAndSilencedByMuteAndByVolume) {
    CallParty singer = join("singer", false, true, "qr_tone");
    CallParty viewer = join("viewer", false, false, "qr_tone");
    // Looks up the connection at each call, as it does not exist until the viewer has accepted the
    // singer.
    const auto level = [&] { return real(viewer).playbackLevel(viewer.connectionTo("singer")); };
    // The limits of -20 and -60 lie far apart, so a level in between counts neither as tone nor as
    // silence.
    ASSERT_TRUE(pumpFor({&singer, &viewer}, [&] { return level() > -20.0; })) << level();
    EXPECT_TRUE(viewer.call->hasAudioTrack(viewer.connectionTo("singer")));
    EXPECT_FALSE(viewer.call->hasVideoTrack(viewer.connectionTo("singer")));

    // Muting acts at the sender, while the volume step further down acts at the receiver; both
    // must silence what the viewer plays.
    singer.call->setMute(true);
    EXPECT_TRUE(singer.call->isMute());
    EXPECT_TRUE(pumpFor({&singer, &viewer}, [&] { return level() < -60.0; })) << level();
    singer.call->setMute(false);
    // The tone has to be back before the volume is tried, or the silence left by the mute would
    // satisfy the last check at once.
    ASSERT_TRUE(pumpFor({&singer, &viewer}, [&] { return level() > -20.0; })) << level();

    viewer.call->setVolume(0.0, viewer.connectionTo("singer"));
    EXPECT_TRUE(pumpFor({&singer, &viewer}, [&] { return level() < -60.0; })) << level();
}

TEST_F(WebRtcCallTest, UnknownCameraNameFallsBackToTheDefaultCamera) {
    // The empty config makes join() use the local relay. No camera has the given name.
    CallParty singer = join("singer", true, false, "qr_camera", {}, "Unplugged Camera");
    EXPECT_TRUE(pumpFor({&singer}, [&] {
        // The singer's own preview shows that capture runs, so no second party is needed.
        return singer.count(CallEventKind::FrameUpdate, kInvalidConnection) >= 3;
    }));
}

TEST_F(WebRtcCallTest, DisposeWhileFramesFlowLeavesNothingRunning) {
    CallParty singer = join("singer", true, true, "qr_dispose");
    CallParty viewer = join("viewer", false, false, "qr_dispose");
    ASSERT_TRUE(pumpFor({&singer, &viewer}, [&] {
        // A viewer has no camera frames of its own, so the count stays 0 while the connection is
        // still unknown.
        return viewer.count(CallEventKind::FrameUpdate, viewer.connectionTo("singer")) > 0;
    }));
    // Stopping pipelines can hang on a streaming thread, so the time for both calls together is
    // limited.
    const auto started = std::chrono::steady_clock::now();
    viewer.call->dispose();
    singer.call->dispose();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    const std::size_t seen = viewer.events.size() + singer.events.size();
    // Gives a thread that was left running time to queue an event, which the two updates below
    // would then deliver.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    viewer.call->update();
    singer.call->update();
    EXPECT_EQ(viewer.events.size() + singer.events.size(), seen);
}

// Adds a TURN server to the base fixture and sends the media through it. Tests pass a config from
// relayed() to join().
class WebRtcRelayTest : public WebRtcCallTest {
  protected:
    void SetUp() override {
        WebRtcCallTest::SetUp();
        // The skip leaves SetUp() and the test body is not run, so machines without coturn report
        // a skip and not a failure.
        if (!devserver::TurnRelay::installed()) {
            GTEST_SKIP() << "coturn is not installed";
        }
        std::string error;
        ASSERT_TRUE(turn.start(&error)) << error;
    }
    // `expiry` is in seconds since 1970. The credentials are derived from this server's own
    // secret, so they suit no other instance.
    NetworkConfig relayed(const std::string& userKey, std::int64_t expiry) {
        NetworkConfig network = testing::networkFor(userKey, LocalRelay::get().url);
        const auto credentials = devserver::turnCredentials(turn.secret(), expiry);
        network.relays.push_back(
            {"turn:" + turn.hostPort(), credentials.user, credentials.password});
        // Both parties are on one machine and would otherwise connect directly, and the test would
        // say nothing about the relay.
        network.relayOnly = true;
        return network;
    }
    // Uses the system clock, not the steady one, because a separate server process compares the
    // expiry with the time of day.
    static std::int64_t now() {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    // Declared in the derived fixture, so it is stopped after the test's own calls are gone but
    // before the factory.
    devserver::TurnRelay turn;
};

TEST_F(WebRtcRelayTest, ForcedRelayCarriesFramesWithGoodCredentials) {
    // Ten minutes of validity is far longer than the eight seconds the pump may take.
    CallParty singer = join("singer", true, false, "qr_relay", relayed("singer", now() + 600));
    CallParty viewer = join("viewer", false, false, "qr_relay", relayed("viewer", now() + 600));
    EXPECT_TRUE(pumpFor({&singer, &viewer},
                        [&] {
                            return viewer.count(CallEventKind::FrameUpdate,
                                                viewer.connectionTo("singer")) >= 3;
                        }))
        << "coturn's log:\n"
        << turn.logTail();
    expectLoopbackCandidates(viewer);
}

TEST_F(WebRtcRelayTest, ForcedRelayWithExpiredCredentialsFailsTheConnection) {
    // Credentials that ended ten minutes ago are refused by the server, and relayOnly leaves no
    // other path to fall back on.
    CallParty singer = join("singer", true, false, "qr_expired", relayed("singer", now() - 600));
    CallParty viewer = join("viewer", false, false, "qr_expired", relayed("viewer", now() - 600));
    // Allowed 15 seconds instead of the default eight, because a connection is given up only after
    // its attempts have run out.
    EXPECT_TRUE(pumpFor(
        {&singer, &viewer}, [&] { return viewer.count(CallEventKind::ConnectionFailed) > 0; },
        std::chrono::seconds(15)));
    // No frame under any id, so nothing got through before the failure either.
    EXPECT_EQ(viewer.count(CallEventKind::FrameUpdate), 0u);
}

}  // namespace
}  // namespace quorva::videocall
