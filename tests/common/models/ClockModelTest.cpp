/*
 * Runs a countdown clock on a scene with a hand-driven time source and checks the events it sends
 * each second. The fixture turns every clock event into a short text and groups the texts by
 * second, so a whole run can be compared as one timeline.
 */
#include <gtest/gtest.h>

#include "common/context/ModuleContextView.h"
#include "common/models/BaseClockModel.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::common {
namespace {

// A context object whose clock events are noted as "start 3", "update 2", ...
struct Clock {
    engine::ManualClock time;
    engine::Scene scene{time};
    // Initialised from scene, which itself needs time, so the three members must keep this order.
    ModuleContextView& owner = scene.createObject("Room").addComponent<ModuleContextView>();
    std::shared_ptr<GameClockModel> clock;
    std::vector<std::string> heard;

    Clock() {
        // Made by the owner's injector, which ties the clock to that object: its events go to the
        // owner's dispatcher and its ticks end with the owner.
        clock = owner.Context()->injector().make<GameClockModel>();
        const std::pair<const char*, const char*> names[] = {
            {"clock_start", "start"}, {"clock_update", "update"}, {"clock_stop", "stop"}};
        for (const auto& entry : names) {
            const std::string label = entry.second;
            owner.Dispatcher().addListener(entry.first, [this, label](const ioc::Event& e) {
                heard.push_back(label + " " + std::to_string(*e.number()));
                // The number must be stored as exactly std::int32_t, since listeners may read the
                // payload by type.
                EXPECT_NE(e.dataAs<std::int32_t>(), nullptr);
            });
        }
    }
    // Whole seconds of frames, noting what each second brought.
    std::vector<std::vector<std::string>> seconds(int count) {
        std::vector<std::vector<std::string>> out;
        for (int i = 0; i < count; ++i) {
            heard.clear();
            // Four frames of a quarter second make one second. A quarter is exact in binary
            // floating point, so the sum does not drift past a tick.
            engine::runFrames(scene, time, 0.25, 4);
            out.push_back(heard);
        }
        return out;
    }
};

using Timeline = std::vector<std::vector<std::string>>;

TEST(GameClockModel, CountsDownOncePerRealSecondToANaturalEnd) {
    for (float scale : {1.0f, 0.0f}) {  // a paused game does not slow the ticks
        Clock c;
        c.time.setTimeScale(scale);
        c.clock->Start(3);
        EXPECT_EQ(c.heard, (std::vector<std::string>{"start 3"}));
        EXPECT_TRUE(c.clock->IsRunning);
        // A run from 3 counts 2, 1, 0 and then falls silent. A natural end sends no stop event.
        EXPECT_EQ(c.seconds(5), (Timeline{{"update 2"}, {"update 1"}, {"update 0"}, {}, {}}))
            << scale;
        EXPECT_FALSE(c.clock->IsRunning);
        EXPECT_EQ(c.time.timeScale(), scale);  // the clock leaves it alone
    }
}

TEST(GameClockModel, StartsOnlyWithAPositiveStartTimeAndOnce) {
    Clock c;
    // Neither call starts the clock: the first gives zero and the second finds no positive start
    // time.
    c.clock->Start(0);
    c.clock->Start();
    EXPECT_TRUE(c.heard.empty());

    c.clock->Start(2);
    c.clock->Start(5);  // running: only the next start counts from 5
    EXPECT_EQ(c.seconds(3), (Timeline{{"update 1"}, {"update 0"}, {}}));
    c.heard.clear();
    c.clock->Start();
    EXPECT_EQ(c.heard, (std::vector<std::string>{"start 5"}));
}

TEST(GameClockModel, StartsPartWayFromAPresetCurrentTime) {
    Clock c;
    // The run begins at the preset 4 instead of the start time 10, so the first tick gives 3.
    c.clock->StartTime(10);
    c.clock->CurrentTime(4);
    c.clock->Start();
    EXPECT_EQ(c.heard, (std::vector<std::string>{"start 4"}));
    EXPECT_EQ(c.seconds(1), (Timeline{{"update 3"}}));
}

TEST(GameClockModel, StopDuringARunEndsItAndIdleStopDoesNothing) {
    Clock c;
    c.clock->Stop();
    EXPECT_TRUE(c.heard.empty());

    c.clock->Start(3);
    c.seconds(1);
    c.heard.clear();
    c.clock->Stop();
    // After one second the clock stands at 2. Stopping sets it to 0 and announces that as an
    // update before the stop event.
    EXPECT_EQ(c.heard, (std::vector<std::string>{"update 0", "stop 0"}));
    EXPECT_EQ(c.seconds(3), (Timeline{{}, {}, {}}));
    EXPECT_FALSE(c.clock->IsRunning);
}

TEST(GameClockModel, DestroyingTheContextEndsTheTicksQuietly) {
    Clock c;
    c.clock->Start(3);
    c.scene.destroy(c.owner.gameObject());
    // Events sent during the destruction itself are dropped. The 12 frames then cover three
    // seconds, the full length of the run.
    c.heard.clear();
    engine::runFrames(c.scene, c.time, 0.25, 12);
    EXPECT_TRUE(c.heard.empty());
}

}  // namespace
}  // namespace quorva::common
