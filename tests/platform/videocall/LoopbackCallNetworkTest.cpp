// The loopback double's own promises: its scripts and what tests read off it.

#include <gtest/gtest.h>

#include "platform/videocall/LoopbackCall.h"
#include "platform/videocall/LoopbackCallNetwork.h"
#include "tests/platform/videocall/CallParty.h"

namespace quorva::videocall {
namespace {

using testing::CallParty;

class LoopbackCallNetworkTest : public ::testing::Test {
  protected:
    // One flag switches audio and video together, so a party is either a full sender or a pure
    // viewer. The shared default address makes parties meet unless a test separates them.
    CallParty join(const std::string& userKey, bool send, const std::string& address = "qr_1_s") {
        CallParty party;
        party.call = factory.createCall(testing::networkFor(userKey));
        if (party.call) {
            party.attach();
            MediaConfig media;
            media.audio = send;
            media.video = send;
            party.call->configure(media);
            party.call->listen(address);
        }
        return party;
    }
    // Updates the parties in the order given, and expects each of them to have a call. Three
    // rounds are enough for two parties to connect and exchange frames.
    void pump(std::initializer_list<CallParty*> parties, int rounds = 3) {
        for (int i = 0; i < rounds; ++i) {
            for (CallParty* party : parties) {
                party->call->update();
            }
        }
    }

    // Declared before the factory, which is built from it; members are initialised in order of
    // declaration.
    std::shared_ptr<LoopbackCallNetwork> network = std::make_shared<LoopbackCallNetwork>();
    LoopbackCallFactory factory{network};
    void SetUp() override {
        // Read straight after ensureInit(), which therefore has to call back before it returns.
        bool ok = false;
        factory.ensureInit([&] { ok = true; }, [](const std::string&) {});
        ASSERT_TRUE(ok);
    }
};

TEST_F(LoopbackCallNetworkTest, InitFailureCallsOnlyTheFailureAndGivesNoCall) {
    // A network of its own, because the fixture's factory is already initialised by SetUp().
    auto broken = std::make_shared<LoopbackCallNetwork>();
    broken->failInit("no library");
    LoopbackCallFactory failing{broken};
    int readyCalls = 0;
    std::vector<std::string> failures;
    failing.ensureInit([&] { ++readyCalls; },
                       [&](const std::string& text) { failures.push_back(text); });
    EXPECT_EQ(readyCalls, 0);
    EXPECT_EQ(failures, std::vector<std::string>{"no library"});
    // A failed start must leave the factory unable to make calls.
    EXPECT_EQ(failing.createCall({}), nullptr);

    // Nothing is wrong with this network; the call is missing because ensureInit() was not run.
    LoopbackCallFactory notReady{std::make_shared<LoopbackCallNetwork>()};
    EXPECT_EQ(notReady.createCall({}), nullptr);
}

TEST_F(LoopbackCallNetworkTest, RefusedCallsGiveNone) {
    network->refuseCalls(true);
    // The factory is ready here, so the null comes from the refusal alone.
    EXPECT_EQ(factory.createCall({}), nullptr);
}

TEST_F(LoopbackCallNetworkTest, EventsWaitForUpdateAndNothingIsDeliveredBeforeIt) {
    CallParty party = join("a", true);
    // configure() and listen() have already run inside join(), so their events must be waiting in
    // a queue.
    EXPECT_TRUE(party.events.empty());
    party.call->update();
    // At least two, because this party also sends video and frames of its own may follow in the
    // same update.
    ASSERT_GE(party.events.size(), 2u);
    EXPECT_EQ(party.events[0].kind, CallEventKind::ConfigurationComplete);
    EXPECT_EQ(party.events[1].kind, CallEventKind::WaitForIncomingCall);
}

TEST_F(LoopbackCallNetworkTest, FailedConnectionsReachBothSidesWithoutAnAccept) {
    // Scripted before the parties join, so that it applies to the first attempt to connect them.
    network->failConnections("qr_1_s", "relay refused");
    CallParty singer = join("s", true);
    CallParty viewer = join("v", false);
    pump({&singer, &viewer});
    for (CallParty* party : {&singer, &viewer}) {
        // Exactly one after three rounds, so the failure is not repeated at later updates.
        ASSERT_EQ(party->count(CallEventKind::ConnectionFailed), 1u);
        EXPECT_EQ(party->count(CallEventKind::CallAccepted), 0u);
    }
    // The connection was never accepted, so its failure is reported under the invalid id.
    EXPECT_EQ(singer.last(CallEventKind::ConnectionFailed, kInvalidConnection)->text,
              "relay refused");
}

TEST_F(LoopbackCallNetworkTest, EndedConnectionsReachBothSidesOnce) {
    CallParty singer = join("s", true);
    CallParty viewer = join("v", false);
    pump({&singer, &viewer});
    network->endConnections("qr_1_s");
    // Ending the connections only queues the events; these rounds deliver them, and the extra ones
    // would show a repeat.
    pump({&singer, &viewer});
    EXPECT_EQ(singer.count(CallEventKind::CallEnded, singer.connectionTo("v")), 1u);
    EXPECT_EQ(viewer.count(CallEventKind::CallEnded, viewer.connectionTo("s")), 1u);
    // The id is still found in the recorded events, but it must no longer have tracks.
    EXPECT_FALSE(viewer.call->hasVideoTrack(viewer.connectionTo("s")));
}

TEST_F(LoopbackCallNetworkTest, AddressesAreSeparateAndDisposeReleasesTheCall) {
    CallParty a = join("a", true, "qr_1_a");
    CallParty b = join("b", false, "qr_1_b");
    pump({&a, &b});
    EXPECT_TRUE(a.accepted().empty());
    EXPECT_EQ(network->callsOn("qr_1_a").size(), 1u);
    EXPECT_EQ(network->liveCalls(), 2u);
    a.call->dispose();
    // The second dispose() must do nothing. Live calls go from 2 to 1 and stay there, instead of
    // being counted down twice.
    a.call->dispose();
    EXPECT_EQ(network->liveCalls(), 1u);
    // Destroying a call without dispose() has to release it as well.
    b.call.reset();
    EXPECT_EQ(network->liveCalls(), 0u);
}

TEST_F(LoopbackCallNetworkTest, FramesCountUpAndShrinkToTheReceiversMaximum) {
    CallParty singer = join("s", true);
    // Set up by hand because join() has no way to pass a maximum size.
    CallParty viewer;
    viewer.call = factory.createCall(testing::networkFor("v"));
    viewer.attach();
    MediaConfig small;
    small.audio = small.video = false;
    small.maxWidth = 160;
    small.maxHeight = 120;
    viewer.call->configure(small);
    viewer.call->listen("qr_1_s");
    // Four rounds instead of the default three; the first byte of the singer's own frame, checked
    // below, depends on this number.
    pump({&singer, &viewer}, 4);

    const CallEvent* frame = viewer.last(CallEventKind::FrameUpdate, viewer.connectionTo("s"));
    ASSERT_TRUE(frame && frame->frame);
    // The 320 by 240 picture is halved in both directions to fit 160 by 120.
    EXPECT_EQ(frame->frame->width, 160);
    EXPECT_EQ(frame->frame->height, 120);
    const CallEvent* own = singer.last(CallEventKind::FrameUpdate, kInvalidConnection);
    ASSERT_TRUE(own && own->frame);
    // The limit belongs to the receiver, so the singer's own preview keeps its full size.
    EXPECT_EQ(own->frame->width, 320);
    EXPECT_EQ(own->frame->bytes[0], 4);  // fourth update's frame
    EXPECT_EQ(own->frame->bytes[2], 0x80);
    EXPECT_EQ(own->frame->bytes[3], 0xff);
}

TEST_F(LoopbackCallNetworkTest, VolumeIsKeptPerConnectionAndClamped) {
    CallParty singer = join("s", true);
    CallParty viewer = join("v", false);
    pump({&singer, &viewer});
    // The volume is read from the concrete class. The cast holds because a LoopbackCallFactory
    // made this call.
    const auto& loop = static_cast<const LoopbackCall&>(*viewer.call);
    const ConnectionId id = viewer.connectionTo("s");
    EXPECT_DOUBLE_EQ(loop.volume(id), 1.0);
    viewer.call->setVolume(0.0, id);
    EXPECT_DOUBLE_EQ(loop.volume(id), 0.0);
    // Anything above full volume is held at 1.0, which is also the starting value.
    viewer.call->setVolume(3.0, id);
    EXPECT_DOUBLE_EQ(loop.volume(id), 1.0);
    viewer.call->setMute(true);
    EXPECT_TRUE(viewer.call->isMute());
}

TEST_F(LoopbackCallNetworkTest, ListeningWithoutConfigurationFails) {
    CallParty party;
    // An empty NetworkConfig is enough to create a call, so what fails later is the listening.
    party.call = factory.createCall({});
    party.attach();
    party.call->listen("qr_1_s");
    party.call->update();
    EXPECT_EQ(party.count(CallEventKind::ListeningFailed), 1u);
    // A call that failed to listen must not appear at the address, or later parties would try to
    // connect to it.
    EXPECT_TRUE(network->callsOn("qr_1_s").empty());
}

}  // namespace
}  // namespace quorva::videocall
