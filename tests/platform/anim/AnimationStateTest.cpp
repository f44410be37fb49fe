/*
 * The tests feed hand-picked time steps to an AnimationState and compare the callbacks it fires,
 * in order, with an expected log. Time moves only through update, so each expected line can be
 * worked out from the key times in the fixture's skeleton. The later tests use SkeletonAnimation,
 * which builds a state and a skeleton from its data on initialize and poses the skeleton on
 * update. The steps in a test build on one another, because track time, queued entries and the log
 * carry over from one update to the next.
 */
#include "platform/anim/AnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "tests/platform/anim/Fixture.h"

namespace quorva::anim {
namespace {

// Records every callback of a state as "<kind> <animation>[ <event>]".
struct Recorder {
    std::vector<std::string> log;
    // The callbacks capture this recorder by pointer, so it must stay at the same address and
    // alive while the state can still call them. Copying it would leave the callbacks writing to
    // the first one.
    void attach(AnimationState& state) {
        state.onStart([this](TrackEntry& e) { log.push_back("start " + e.animationName()); });
        state.onComplete([this](TrackEntry& e) { log.push_back("complete " + e.animationName()); });
        state.onEnd([this](TrackEntry& e) { log.push_back("end " + e.animationName()); });
        state.onEvent([this](TrackEntry& e, const Event& ev) {
            log.push_back("event " + e.animationName() + " " + ev.name);
        });
    }
};

TEST(AnimationState, EventsAndCompletionsInOrder) {
    struct Row {
        const char* name;
        bool loop;
        std::vector<float> steps;
        std::vector<std::string> log;
    };
    // The swing lasts 1 s. With small steps the time runs 0.1, 0.2, 0.3, so "hit" at 0.25 s falls
    // in the third step; 0.8 and then 1.0 bring "end" and the completion, and the last 0.5 s adds
    // nothing because the entry does not loop. The single 5 s step must give the same log.
    const Row rows[] = {
        {"once, small steps",
         false,
         {0.1f, 0.1f, 0.1f, 0.5f, 0.2f, 0.5f},
         {"start swing", "event swing hit", "event swing end", "complete swing"}},
        {"once, one long step",
         false,
         {5.0f},
         {"start swing", "event swing hit", "event swing end", "complete swing"}},
        {"looping over two and a half cycles",
         true,
         {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         {"start swing", "event swing hit", "event swing end", "complete swing", "event swing hit",
          "event swing end", "complete swing", "event swing hit"}},
        {"looping, cycles in one step",
         true,
         {2.3f},
         {"start swing", "event swing hit", "event swing end", "complete swing", "event swing hit",
          "event swing end", "complete swing", "event swing hit"}},
    };
    auto data = testing::skeletonData();
    ASSERT_NE(data, nullptr);
    for (const auto& row : rows) {
        AnimationState state(data);
        Recorder recorder;
        recorder.attach(state);
        ASSERT_NE(state.setAnimation(0, "swing", row.loop), nullptr);
        // However time is cut up, no event may be skipped. One step of 2.3 s covers two whole
        // cycles and 0.3 s of a third, so "hit" comes three times but "end" and the completion
        // only twice.
        for (float step : row.steps) {
            state.update(step);
        }
        EXPECT_EQ(recorder.log, row.log) << row.name;
    }
}

TEST(AnimationState, CompletionMaySwitchTheTrack) {
    auto data = testing::skeletonData();
    AnimationState state(data);
    Recorder recorder;
    auto entry = state.setAnimation(0, "act", false);
    ASSERT_NE(entry, nullptr);
    // The entry's own callback runs before the state-wide listeners. Its setAnimation ends "act"
    // at once, which is why the log has "end act" ahead of "complete act".
    entry->onComplete = [&](TrackEntry&) { state.setAnimation(0, "Idle_1", true); };
    // Attaching after setAnimation still catches "start act", since the start is reported from
    // update and not from the call that sets the animation.
    recorder.attach(state);
    state.update(2.5f);
    EXPECT_EQ(state.current(0)->animationName(), "Idle_1");
    state.update(1.0f);
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"start act", "event act gift_sound", "end act",
                                        "complete act", "start Idle_1", "complete Idle_1"}));
}

TEST(AnimationState, QueueDelayAndTimeScale) {
    auto data = testing::skeletonData();
    AnimationState state(data);
    Recorder recorder;
    recorder.attach(state);
    // At half speed each update counts for half its argument: 1 s gives 0.5 s, still inside the
    // delay of 1 s; the next 1 s uses the delay up exactly, leaving track time at 0; 4 s gives the
    // 2 s that "act" lasts; the last 1 s gives the 0.5 s that Idle_1 waits.
    state.setTimeScale(0.5f);
    auto act = state.setAnimation(0, "act", false);
    act->delay = 1.0f;  // state seconds are scaled too
    state.addAnimation(0, "Idle_1", true, 0.5f);
    state.update(1.0f);
    EXPECT_TRUE(recorder.log.empty());
    state.update(1.0f);
    EXPECT_FLOAT_EQ(act->trackTime(), 0.0f);
    state.update(4.0f);  // act completes; Idle_1 waits its delay
    // The queued entry is already current while its delay runs, although its start has not been
    // reported.
    EXPECT_EQ(state.current(0)->animationName(), "Idle_1");
    state.update(1.0f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start act", "event act gift_sound",
                                                      "complete act", "end act", "start Idle_1"}));
    // A scale of zero freezes the track, however long the step.
    state.setTimeScale(0.0f);
    const float held = state.current(0)->trackTime();
    state.update(10.0f);
    EXPECT_FLOAT_EQ(state.current(0)->trackTime(), held);
}

TEST(AnimationState, MissingAnimationChangesNothing) {
    auto data = testing::skeletonData();
    AnimationState state(data);
    auto swing = state.setAnimation(0, "swing", true);
    // An unknown name and a negative track both give null and leave the playing entry in place, so
    // callers must check the result before using it. Asking for a track that was not used also
    // gives null.
    EXPECT_EQ(state.setAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(state.addAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(state.setAnimation(-1, "swing", true), nullptr);
    EXPECT_EQ(state.current(0), swing);
    EXPECT_EQ(state.current(5), nullptr);
}

TEST(AnimationState, UnsubscribedListenersHearNothing) {
    auto data = testing::skeletonData();
    AnimationState state(data);
    int events = 0;
    const int id = state.onEvent([&](TrackEntry&, const Event&) { ++events; });
    state.setAnimation(0, "swing", true);
    // This passes "hit" at 0.25 s, so the count is 1. The later step runs on to 1.3 s, past "end"
    // at 1 s and "hit" again at 1.25 s, and neither may be counted.
    state.update(0.3f);
    state.unsubscribe(id);
    state.update(1.0f);
    EXPECT_EQ(events, 1);
}

TEST(SkeletonAnimation, InitialiseWithAndWithoutOverwrite) {
    auto data = testing::skeletonData();
    SkeletonAnimation graphic;
    // Without data, initialising leaves the object invalid and setAnimation answers null.
    graphic.initialize(true);
    EXPECT_FALSE(graphic.valid());
    EXPECT_EQ(graphic.setAnimation(0, "act", false), nullptr);

    graphic.setData(data);
    graphic.initialize(false);
    ASSERT_TRUE(graphic.valid());
    int sounds = 0;
    graphic.state()->onEvent([&](TrackEntry&, const Event&) { ++sounds; });
    graphic.setAnimation(0, "act", false);
    graphic.update(1.0f);
    EXPECT_EQ(sounds, 1);

    graphic.initialize(false);  // kept as set up
    EXPECT_EQ(graphic.state()->current(0)->animationName(), "act");

    graphic.initialize(true);  // anew: old subscribers gone
    EXPECT_EQ(graphic.state()->current(0), nullptr);
    graphic.setAnimation(0, "act", false);
    graphic.update(1.0f);
    // The new run passes the sound at 0.5 s again, yet the count stays at 1, because the
    // subscriber belonged to the state that was replaced.
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(graphic.animationDuration("act"), 2.0f);
}

TEST(SkeletonAnimation, UpdatePosesFromTheSetupPose) {
    SkeletonAnimation graphic(testing::skeletonData());
    graphic.setAnimation(0, "swing", false);
    graphic.update(1.0f);
    EXPECT_FLOAT_EQ(graphic.skeleton()->bones()[1].rotation, 90);
    graphic.setAnimation(0, "act", false);  // moves no bones
    graphic.update(0.1f);
    // Each update starts from the setup pose. Otherwise the arm would keep the 90 degrees and the
    // hand the "fist" that the swing left behind, since "act" has no keys to overwrite them.
    EXPECT_FLOAT_EQ(graphic.skeleton()->bones()[1].rotation, 0);
    EXPECT_EQ(graphic.skeleton()->slots()[0].attachment, "open");
}

}  // namespace
}  // namespace quorva::anim
