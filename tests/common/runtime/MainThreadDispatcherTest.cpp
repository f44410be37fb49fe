/*
 * Runs the static work queue against a simulated scene: callables and routines wait in it until a
 * frame steps the live dispatcher component, then run in order on the thread that steps the scene.
 * The tests put the component on an object of their own and destroy that object at the end. This
 * matters because the instance is reached through static calls, and the last test begins by
 * expecting that none exists.
 */
#include "common/runtime/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::common {
namespace {

class MainThreadDispatcherTest : public ::testing::Test {
  protected:
    void step(int frames = 1) { engine::runFrames(scene, clock, 0.02, frames); }

    engine::ManualClock clock;
    engine::Scene scene{clock};
    std::vector<std::string> ran;
};

TEST_F(MainThreadDispatcherTest, RunsQueuedWorkAtTheNextFrame) {
    auto& object = scene.createObject("dispatcher");
    object.addComponent<MainThreadDispatcher>();
    MainThreadDispatcher::Enqueue([this] {
        ran.push_back("first");
        // Enqueued while the queue runs: runs in the following frame.
        MainThreadDispatcher::Enqueue([this] { ran.push_back("nested"); });
    });
    MainThreadDispatcher::Enqueue([this] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());
    step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "nested"}));
    scene.destroyImmediate(object);
}

TEST_F(MainThreadDispatcherTest, WorkerThreadsEnqueueWhileFramesRun) {
    auto& object = scene.createObject("dispatcher");
    object.addComponent<MainThreadDispatcher>();
    constexpr int kThreads = 4;
    constexpr int kEach = 20000;
    std::atomic<int> done{0};
    std::atomic<int> ranCount{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                MainThreadDispatcher::Enqueue([&] { ++ranCount; });
            }
            ++done;
        });
    }
    // Frames keep running while the workers push, so draining and enqueuing overlap. A worker
    // counts itself as done only after its last Enqueue.
    while (done < kThreads) {
        step();
    }
    for (auto& w : workers) {
        w.join();
    }
    // Work pushed after the loop's last step may still be waiting. Once the workers are joined
    // nothing more arrives, so one further frame empties the queue and the total is 4 * 20000 =
    // 80000.
    step();
    EXPECT_EQ(ranCount, kThreads * kEach);
    scene.destroyImmediate(object);
}

TEST_F(MainThreadDispatcherTest, QueuedRoutinesRunOnTheDispatcher) {
    auto& object = scene.createObject("dispatcher");
    object.addComponent<MainThreadDispatcher>();
    // The vector comes in as a parameter because a coroutine copies its parameters into its own
    // frame, whereas a capture would stay in the lambda object.
    auto routine = [](std::vector<std::string>* out) -> engine::Routine {
        out->push_back("begun");
        co_await engine::waitNextFrame();
        out->push_back("resumed");
    };
    MainThreadDispatcher::Enqueue(routine(&ran));
    step(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"begun", "resumed"}));
    scene.destroyImmediate(object);
}

TEST_F(MainThreadDispatcherTest, FirstInstanceServesAndTheNextTakesOverAfterIt) {
    EXPECT_FALSE(MainThreadDispatcher::Exists());
    EXPECT_EQ(MainThreadDispatcher::Instance(), nullptr);

    auto& first = scene.createObject("first");
    auto& live = first.addComponent<MainThreadDispatcher>();
    auto& second = scene.createObject("second");
    second.addComponent<MainThreadDispatcher>();
    EXPECT_EQ(MainThreadDispatcher::Instance(), &live);
    step();
    EXPECT_EQ(scene.find("second"), nullptr);  // a later one removes itself

    // Immediate destruction has to unregister the instance at once, since no frame runs before the
    // next check.
    scene.destroyImmediate(first);
    EXPECT_FALSE(MainThreadDispatcher::Exists());

    auto& third = scene.createObject("third");
    auto& next = third.addComponent<MainThreadDispatcher>();
    EXPECT_EQ(MainThreadDispatcher::Instance(), &next);
    scene.destroyImmediate(third);
}

}  // namespace
}  // namespace quorva::common
