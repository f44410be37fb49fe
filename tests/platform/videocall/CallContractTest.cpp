// The behaviour every video-call backend promises, run on each backend.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/log/Log.h"
#include "platform/videocall/LoopbackCallNetwork.h"
#include "platform/videocall/WebRtcCallFactory.h"
#include "tests/platform/videocall/CallParty.h"
#include "tests/platform/videocall/LocalRelay.h"

namespace quorva::videocall {
namespace {

using testing::CallParty;

// How a backend is driven by the contract.
struct Backend {
    // Becomes the last part of the generated test names, so it must differ between backends and
    // hold only letters, digits or underscores, as GoogleTest requires.
    std::string name;
    // Called by ready() at the start of a test. With false the backend must offer no camera at
    // all, which the audio-only test relies on.
    std::function<std::unique_ptr<ICallFactory>(bool withCamera)> makeFactory;
    // The key given here is the one other parties read from their CallAccepted event, so
    // connectionTo() can find this peer by it.
    std::function<NetworkConfig(const std::string& userKey)> network;
    // A network config whose signalling host cannot be reached.
    std::function<NetworkConfig()> unreachable;
    // Runs every party's update() until `done` holds or the deadline passes.
    std::function<bool(const std::vector<CallParty*>&, const std::function<bool()>&)> pump;
};

// The lambdas share one outer pointer and makeFactory swaps the network inside it. Had they
// captured the inner pointer itself, `unreachable` would script its failure on an old network that
// the current factory does not use.
Backend loopbackBackend() {
    // Each test makes its factory first; that starts a fresh network.
    auto network = std::make_shared<std::shared_ptr<LoopbackCallNetwork>>();
    return {
        "loopback",
        [network](bool withCamera) {
            *network = std::make_shared<LoopbackCallNetwork>();
            (*network)->setVideoDevices(withCamera ? std::vector<std::string>{"Test Pattern"}
                                                   : std::vector<std::string>{});
            return std::make_unique<LoopbackCallFactory>(*network);
        },
        [](const std::string& userKey) {
            return testing::networkFor(userKey, "wss://127.0.0.1/signal");
        },
        [network] {
            (*network)->failListening("qr_unreachable");
            // The failure is scripted for "qr_unreachable", the same address the
            // unreachable-signalling test listens on. The two strings must stay equal or that test
            // waits in vain.
            return testing::networkFor("lost", "wss://127.0.0.1:1/signal");
        },
        [](const std::vector<CallParty*>& parties, const std::function<bool()>& done) {
            // The deadline here is a number of rounds, not a time: with a `done` that stays false,
            // every party gets 100 updates and the result is false. No sleep is needed between
            // rounds.
            for (int round = 0; round < 100; ++round) {
                if (done()) {
                    return true;
                }
                for (CallParty* party : parties) {
                    // createCall() may have given null, and some tests pump before they look at
                    // the call, so such a party is skipped.
                    if (party->call) {
                        party->call->update();
                    }
                }
            }
            // Asked once more because the last round may be the one that fulfils the condition.
            return done();
        },
    };
}

// The GStreamer backend against a local relay; every wait is bounded.
Backend webRtcBackend() {
    return {
        "webrtc",
        [](bool withCamera) {
            WebRtcOptions options;
            options.testCamera = withCamera;
            options.soundDevices = false;
            // The relay answers with a certificate from the same generated set, so the backend has
            // to be given that set's authority to accept the wss connection. The first get() also
            // starts the relay.
            options.caPem = testing::LocalRelay::get().certificates.caPem;
            return std::make_unique<WebRtcCallFactory>(options);
        },
        [](const std::string& userKey) {
            // Tests of this backend share one running relay, which is why join() keeps them apart
            // by address.
            return testing::networkFor(userKey, testing::LocalRelay::get().url);
        },
        [] { return testing::networkFor("lost", "wss://127.0.0.1:1/signal"); },
        [](const std::vector<CallParty*>& parties, const std::function<bool()>& done) {
            // Uses pumpFor's default limit of eight seconds, with a short sleep between rounds
            // because media arrives in real time here.
            return testing::pumpFor(parties, done);
        },
    };
}

// Asks for video even in the test without a camera; there the missing device, not this config, is
// what makes the call audio-only.
MediaConfig sending(bool video = true) {
    MediaConfig media;
    media.audio = true;
    media.video = video;
    return media;
}

// Turning both off stops this party from sending. It still receives the tracks of others, which is
// what makes it a viewer.
MediaConfig receiving() {
    MediaConfig media;
    media.audio = false;
    media.video = false;
    return media;
}

// The session descriptions the calls made and applied (their media lines,
// as the calls log them), for failure messages.
class DescriptionLog {
  public:
    DescriptionLog() {
        // The sink is shared by the whole program, so one DescriptionLog at a time can be in use.
        log::setSink([this](log::Level, std::string_view line) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. A line such as "video call 3: local ..." is kept, while one without ": local "
            // or ": remote " is dropped.
            if (line.rfind("video call ", 0) == 0 &&
                (line.find(": local ") != line.npos || line.find(": remote ") != line.npos)) {
                // A line may be logged on another thread while the test is reading text(), so both
                // sides take the lock.
                const std::lock_guard<std::mutex> hold(lock_);
                lines_.emplace_back(line);
            }
        });
    }
    // The sink holds `this`, so it is replaced before the members are destroyed; a later log line
    // would otherwise write into a dead vector.
    ~DescriptionLog() { log::setSink({}); }
    // A copy's destructor would remove the sink while the first object still counted on it.
    DescriptionLog(const DescriptionLog&) = delete;
    DescriptionLog& operator=(const DescriptionLog&) = delete;

    // Gives just the heading when no line matched, which in a failure message tells that no
    // description was logged.
    std::string text() const {
        const std::lock_guard<std::mutex> hold(lock_);
        std::string out = "descriptions:\n";
        for (const auto& line : lines_) {
            out += "  " + line + "\n";
        }
        return out;
    }

  private:
    // Mutable so that the const text() can lock it.
    mutable std::mutex lock_;
    std::vector<std::string> lines_;
};

// What a party saw, for failure messages.
std::string describe(const CallParty& party) {
    // Builds one bracketed entry, such as "[singer=2 frames 5; ] " for a peer accepted as
    // connection 2 with five frames. The trailing space lets several parties be streamed one after
    // another.
    std::string text = "[";
    for (const auto& [id, key] : party.accepted()) {
        text += key + "=" + std::to_string(id) + " frames " +
                std::to_string(party.count(CallEventKind::FrameUpdate, id)) + "; ";
    }
    // Failures are listed separately because a connection that failed before being accepted has no
    // entry in the loop above.
    for (const CallEvent& e : party.events) {
        if (e.kind == CallEventKind::ConnectionFailed || e.kind == CallEventKind::CallEnded) {
            text += std::string(callEventName(e.kind)) + " " + std::to_string(e.connection) + " " +
                    e.text + "; ";
        }
    }
    return text + "] ";
}

// Runs each test once per backend. A test calls ready() first, then join() for its parties, then
// pump() to let events arrive; nothing is delivered to a party between pumps unless the test calls
// update() itself.
class CallContract : public ::testing::TestWithParam<Backend> {
  protected:
    // Part of the contract is checked here: ensureInit() must report before it returns, exactly
    // once, and through the success callback. The counters are locals captured by reference, so a
    // callback kept for later would write to a dead stack frame.
    bool ready(bool withCamera = true) {
        // Has to come before join(), which creates its calls from this factory, and before
        // `unreachable`, which scripts the network made here.
        factory_ = GetParam().makeFactory(withCamera);
        int readyCalls = 0;
        int failedCalls = 0;
        factory_->ensureInit([&] { ++readyCalls; }, [&](const std::string&) { ++failedCalls; });
        return readyCalls == 1 && failedCalls == 0;
    }
    // A party that has configured and is listening on `address`.
    // Each test meets on an address of its own, so parties of a test before
    // it that the relay has not yet seen leave are never among its peers.
    CallParty join(const std::string& userKey, const MediaConfig& media) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // For a parameterised test the name includes the backend, as in
        // "qr_SingerLeavingEndsTheCallAtEveryViewer/webrtc", so the same test on two backends also
        // gets two addresses.
        const std::string address = std::string("qr_") + test->name();
        CallParty party;
        party.call = factory_->createCall(GetParam().network(userKey));
        // A refused call leaves `call` null for the test to notice, rather than crashing inside
        // this helper.
        if (party.call) {
            // The recorder goes in first so that it catches the events of the next two steps, and
            // configure() precedes listen() because listening without a configuration is reported
            // as a failure.
            party.attach();
            party.call->configure(media);
            party.call->listen(address);
        }
        return party;
    }
    bool pump(const std::vector<CallParty*>& parties, const std::function<bool()>& done) {
        return GetParam().pump(parties, done);
    }

    // A fixture member, so it outlives the parties, which are locals of the test body; calls are
    // destroyed before the factory that made them.
    std::unique_ptr<ICallFactory> factory_;
};

TEST_P(CallContract, SingerReachesViewerWithFramesOfTheConfiguredSize) {
    // Created before the calls so that it catches their first description, and destroyed after
    // them because locals go in reverse order.
    const DescriptionLog descriptions;
    ASSERT_TRUE(ready());
    CallParty singer = join("singer", sending());
    CallParty viewer = join("viewer", receiving());
    ASSERT_TRUE(singer.call && viewer.call);

    // Three frames from the singer also prove that signalling, acceptance and media transport have
    // worked, so the checks below need no further waiting.
    ASSERT_TRUE(pump({&singer, &viewer}, [&] {
        const ConnectionId id = viewer.connectionTo("singer");
        return id != kInvalidConnection && viewer.count(CallEventKind::FrameUpdate, id) >= 3;
    }));
    const ConnectionId fromSinger = viewer.connectionTo("singer");
    EXPECT_TRUE(viewer.call->hasVideoTrack(fromSinger)) << descriptions.text();
    EXPECT_TRUE(viewer.call->hasAudioTrack(fromSinger)) << descriptions.text();
    // Points into viewer.events, which may move when an event is added, so it is read completely
    // before the next pump.
    const CallEvent* frame = viewer.last(CallEventKind::FrameUpdate, fromSinger);
    ASSERT_TRUE(frame && frame->frame);
    // Neither sending() nor receiving() sets a size, so this is what two parties get with the
    // default MediaConfig.
    EXPECT_EQ(frame->frame->width, 320);
    EXPECT_EQ(frame->frame->height, 240);
    // Four bytes a pixel and no padding between rows: 320 * 240 * 4 = 307200.
    EXPECT_EQ(frame->frame->bytes.size(), 320u * 240u * 4u);
    EXPECT_EQ(frame->format, PixelFormat::ABGR);

    // The singer sees its own camera under the invalid id; the viewer sends
    // nothing, so the singer's connection to it carries no tracks.
    EXPECT_GT(singer.count(CallEventKind::FrameUpdate, kInvalidConnection), 0u);
    const ConnectionId toViewer = singer.connectionTo("viewer");
    // Checked first because the two track checks below would also pass for an id that stands for
    // no connection.
    ASSERT_NE(toViewer, kInvalidConnection);
    EXPECT_FALSE(singer.call->hasVideoTrack(toViewer));
    EXPECT_FALSE(singer.call->hasAudioTrack(toViewer));
    EXPECT_EQ(viewer.count(CallEventKind::FrameUpdate, kInvalidConnection), 0u);

    // Ten more frames beyond those already counted show a continuing stream, not a single burst at
    // the start.
    const std::size_t before = viewer.count(CallEventKind::FrameUpdate, fromSinger);
    EXPECT_TRUE(pump({&singer, &viewer}, [&] {
        return viewer.count(CallEventKind::FrameUpdate, fromSinger) >= before + 10;
    }));
}

// Whoever joined first is offered to: a viewer waiting on the stage gets the
// singer's offer, which carries both tracks from its first description (its
// audio line bundled on the video line's transport).
TEST_P(CallContract, ASingerJoiningAWaitingViewerOffersBothTracks) {
    const DescriptionLog descriptions;
    ASSERT_TRUE(ready());
    CallParty viewer = join("viewer", receiving());
    ASSERT_TRUE(viewer.call);
    // Waiting for this event fixes the order: the viewer is already on the address when the singer
    // joins, so the singer is the one who finds a peer there.
    ASSERT_TRUE(pump({&viewer}, [&] { return viewer.count(CallEventKind::WaitForIncomingCall); }));
    CallParty singer = join("singer", sending());
    ASSERT_TRUE(singer.call);
    ASSERT_TRUE(pump({&singer, &viewer}, [&] {
        const ConnectionId id = viewer.connectionTo("singer");
        return id != kInvalidConnection && viewer.count(CallEventKind::FrameUpdate, id) >= 1;
    })) << describe(viewer);
    const ConnectionId fromSinger = viewer.connectionTo("singer");
    // No pump runs between the first frame and these checks, so both tracks must be known by the
    // time that frame is delivered.
    EXPECT_TRUE(viewer.call->hasVideoTrack(fromSinger)) << descriptions.text();
    EXPECT_TRUE(viewer.call->hasAudioTrack(fromSinger)) << descriptions.text();
}

TEST_P(CallContract, TwoViewersEachGetTheSingerAndNothingFromEachOther) {
    ASSERT_TRUE(ready());
    CallParty singer = join("singer", sending());
    CallParty first = join("first", receiving());
    CallParty second = join("second", receiving());

    ASSERT_TRUE(pump({&singer, &first, &second},
                     [&] {
                         // Holds once both viewers have a frame from the singer and also a
                         // connection to one another.
                         for (CallParty* viewer : {&first, &second}) {
                             const ConnectionId id = viewer->connectionTo("singer");
                             // The link between the viewers is waited for as well. Without it
                             // connectionTo() would give kInvalidConnection, and the checks that
                             // nothing flows between them would pass without testing anything.
                             if (id == kInvalidConnection ||
                                 viewer->count(CallEventKind::FrameUpdate, id) == 0 ||
                                 viewer->connectionTo(viewer == &first ? "second" : "first") ==
                                     kInvalidConnection) {
                                 return false;
                             }
                         }
                         return true;
                     }))
        << describe(first) << describe(second) << describe(singer);
    const ConnectionId firstToSecond = first.connectionTo("second");
    const ConnectionId secondToFirst = second.connectionTo("first");
    EXPECT_FALSE(first.call->hasVideoTrack(firstToSecond));
    EXPECT_FALSE(first.call->hasAudioTrack(firstToSecond));
    EXPECT_FALSE(second.call->hasVideoTrack(secondToFirst));
    EXPECT_EQ(first.count(CallEventKind::FrameUpdate, firstToSecond), 0u);
    EXPECT_EQ(second.count(CallEventKind::FrameUpdate, secondToFirst), 0u);
    // accepted() keeps duplicates, so a size of 2 also shows that no viewer was accepted twice.
    EXPECT_EQ(singer.accepted().size(), 2u);
    EXPECT_GT(singer.count(CallEventKind::FrameUpdate, kInvalidConnection), 0u);
}

TEST_P(CallContract, SingerLeavingEndsTheCallAtEveryViewer) {
    ASSERT_TRUE(ready());
    CallParty singer = join("singer", sending());
    CallParty first = join("first", receiving());
    CallParty second = join("second", receiving());
    ASSERT_TRUE(pump({&singer, &first, &second}, [&] {
        return first.connectionTo("singer") != kInvalidConnection &&
               second.connectionTo("singer") != kInvalidConnection;
    }));

    singer.call->dispose();
    // Taken after dispose() has returned, so the later comparison covers whatever the pump below
    // might still deliver.
    const std::size_t eventsAfterDispose = singer.events.size();
    // The disposed singer is pumped along with the others: update() on it must be harmless and
    // must report nothing.
    EXPECT_TRUE(pump({&singer, &first, &second}, [&] {
        // connectionTo() reads the recorded CallAccepted events, so it still finds the id after
        // the connection has ended.
        return first.count(CallEventKind::CallEnded, first.connectionTo("singer")) == 1 &&
               second.count(CallEventKind::CallEnded, second.connectionTo("singer")) == 1;
    }));
    EXPECT_EQ(singer.events.size(), eventsAfterDispose);
    EXPECT_FALSE(first.call->hasVideoTrack(first.connectionTo("singer")));
}

TEST_P(CallContract, DisposeInsideAHandlerStopsEveryFurtherEvent) {
    ASSERT_TRUE(ready());
    CallParty singer = join("singer", sending());
    CallParty viewer = join("viewer", receiving());
    int framesSeen = 0;
    // A second handler beside the recorder from attach(). It disposes the call from inside that
    // call's own update(), so the backend has to cope with being torn down in the middle of a
    // delivery.
    viewer.call->addEventHandler([&](ICall& call, const CallEvent& event) {
        if (event.kind == CallEventKind::FrameUpdate) {
            ++framesSeen;
            call.dispose();
        }
    });
    // The result needs no check: if no frame comes, framesSeen stays 0 and the final comparison
    // fails.
    pump({&singer, &viewer}, [&] { return framesSeen > 0; });
    // Frames still queued, or sent by the singer afterwards, would raise the count to 2 or more in
    // these rounds.
    for (int i = 0; i < 5; ++i) {
        singer.call->update();
        viewer.call->update();
    }
    EXPECT_EQ(framesSeen, 1);
}

TEST_P(CallContract, WithoutACameraTheListIsEmptyAndTheCallIsAudioOnly) {
    ASSERT_TRUE(ready(false));
    EXPECT_TRUE(factory_->videoDevices().empty());
    EXPECT_EQ(factory_->defaultVideoDevice(), "");
    CallParty singer = join("singer", sending());
    CallParty viewer = join("viewer", receiving());
    ASSERT_TRUE(pump({&singer, &viewer},
                     [&] { return viewer.connectionTo("singer") != kInvalidConnection; }));
    // The condition is never true, so this spends the whole limit, 100 rounds or eight seconds
    // depending on the backend. Video that should not exist thus gets time to show itself before
    // the checks.
    pump({&singer, &viewer}, [] { return false; });
    const ConnectionId id = viewer.connectionTo("singer");
    EXPECT_TRUE(viewer.call->hasAudioTrack(id));
    EXPECT_FALSE(viewer.call->hasVideoTrack(id));
    // Counts frames under any id, so a preview of the viewer's own camera would be caught too.
    EXPECT_EQ(viewer.count(CallEventKind::FrameUpdate), 0u);
}

TEST_P(CallContract, UnreachableSignallingReportsListeningFailedAndKeepsUpdating) {
    ASSERT_TRUE(ready());
    CallParty party;
    // Built by hand because join() would use the reachable config and an address named after the
    // test.
    party.call = factory_->createCall(GetParam().unreachable());
    ASSERT_TRUE(party.call);
    party.attach();
    party.call->configure(sending());
    party.call->listen("qr_unreachable");
    EXPECT_TRUE(pump({&party}, [&] { return party.count(CallEventKind::ListeningFailed) == 1; }));
    // One more round after the failure shows that the call can still be updated and does not
    // report the failure again.
    party.call->update();
    EXPECT_EQ(party.count(CallEventKind::ListeningFailed), 1u);
    EXPECT_EQ(party.count(CallEventKind::CallAccepted), 0u);
}

// Making the Backend values only stores lambdas, so registering or listing the tests starts no
// relay. The last argument names the variants by backend instead of by index.
INSTANTIATE_TEST_SUITE_P(Backends, CallContract,
                         ::testing::Values(loopbackBackend(), webRtcBackend()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorva::videocall
