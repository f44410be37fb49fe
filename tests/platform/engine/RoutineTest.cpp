/*
 * Checks routines, coroutines that a component hosts and the scene's frames resume, against a
 * clock driven by hand. Most tests start routines that append to a list of steps, advance time
 * with runFrames and compare the list with what should have run by then. A start runs the routine
 * up to its first wait that suspends, so those entries are there before any frame. Table-driven
 * tests build a fresh clock and scene for each row, so no time or routine carries over.
 */
#include "platform/engine/Routine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::engine {
namespace {

using Steps = std::vector<std::string>;

// Needs no hooks of its own: routines are started on a component, and this is the plainest one.
struct Host : Component {};

// Parameters taken by value are kept in the coroutine's own state, so the wait outlives the call
// that made it. The list is held by a bare pointer and must outlive the routine.
template <class Wait>
Routine after(Wait wait, Steps* steps) {
    steps->push_back("before");
    co_await std::move(wait);
    steps->push_back("after");
}

// Writes before it waits: entry 0 appears inside the start and entry n after n waits. The last
// wait delays only the end of the routine and leaves no entry.
Routine ticks(Steps* steps, std::string tag, int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        steps->push_back(tag + std::to_string(i));
        co_await waitSeconds(seconds);
    }
}

struct Operation : AsyncOperation {
    // Set by the test. Nothing is signalled when it changes; a routine waiting on the operation
    // goes on in the next frame that is run.
    bool done = false;
    bool isDone() const override { return done; }
};

class RoutineTest : public ::testing::Test {
  protected:
    void step(double dt = 0.1, int frames = 1) { runFrames(scene, clock, dt, frames); }

    // The order of these members matters: the scene is built on the clock, and object and host are
    // references into the scene.
    ManualClock clock;
    Scene scene{clock};
    GameObject& object = scene.createObject("host");
    Host& host = object.addComponent<Host>();
    Steps steps;
};

TEST_F(RoutineTest, WaitsResumeWhenTheirTimeHasCome) {
    bool flag = false;
    Operation operation;
    struct Row {
        const char* wait;
        // A factory, not a ready routine, because the list it writes to is created inside the loop
        // and its address is needed when the coroutine is made.
        std::function<Routine(Steps*)> make;
        // Scaled waits see frames * dt * timeScale. Eight frames of 0.1 s at half speed give 0.4
        // s, short of 0.5 s, while ten give 0.5 s and resume. Real-time waits leave the scale out,
        // so they end even at scale 0.
        float timeScale;
        double dt;
        int frames;
        bool resumed;
    };
    const Row rows[] = {
        {"next frame, none", [](Steps* s) { return after(waitNextFrame(), s); }, 1, 0.1, 0, false},
        {"next frame, one", [](Steps* s) { return after(waitNextFrame(), s); }, 1, 0.1, 1, true},
        {"end of frame, none", [](Steps* s) { return after(waitEndOfFrame(), s); }, 1, 0.1, 0,
         false},
        {"end of frame, one", [](Steps* s) { return after(waitEndOfFrame(), s); }, 1, 0.1, 1, true},
        {"0.5 s, 0.4 s", [](Steps* s) { return after(waitSeconds(0.5f), s); }, 1, 0.1, 4, false},
        {"0.5 s, 0.5 s", [](Steps* s) { return after(waitSeconds(0.5f), s); }, 1, 0.1, 5, true},
        {"0.5 s, half speed 0.8 s", [](Steps* s) { return after(waitSeconds(0.5f), s); }, 0.5f, 0.1,
         8, false},
        {"0.5 s, half speed 1 s", [](Steps* s) { return after(waitSeconds(0.5f), s); }, 0.5f, 0.1,
         10, true},
        {"0.5 s, stopped time", [](Steps* s) { return after(waitSeconds(0.5f), s); }, 0, 1, 10,
         false},
        {"0 s waits a frame", [](Steps* s) { return after(waitSeconds(0), s); }, 1, 0.1, 1, true},
        {"negative waits a frame", [](Steps* s) { return after(waitSeconds(-1), s); }, 1, 0.1, 0,
         false},
        {"real 0.5 s, stopped time", [](Steps* s) { return after(waitRealSeconds(0.5f), s); }, 0,
         0.1, 5, true},
        {"real 0.5 s, 0.4 s", [](Steps* s) { return after(waitRealSeconds(0.5f), s); }, 1, 0.1, 4,
         false},
        {"condition false", [&](Steps* s) { return after(waitUntil([&] { return flag; }), s); }, 1,
         0.1, 3, false},
        {"operation pending", [&](Steps* s) { return after(waitFor(operation), s); }, 1, 0.1, 3,
         false},
    };
    for (const auto& row : rows) {
        ManualClock c;
        c.setTimeScale(row.timeScale);
        Scene s(c);
        Host& h = s.createObject("h").addComponent<Host>();
        Steps seen;
        h.startRoutine(row.make(&seen));
        EXPECT_EQ(seen, Steps{"before"}) << row.wait;  // first slice ran inside the start
        runFrames(s, c, row.dt, row.frames);
        // Two entries mean the wait has ended, since "after" is written only once the routine has
        // resumed.
        EXPECT_EQ(seen.size() == 2, row.resumed) << row.wait;
    }
}

TEST_F(RoutineTest, ConditionAndOperationWaitsResumeOnceTheyHold) {
    bool flag = false;
    Operation operation;
    host.startRoutine(after(waitUntil([&] { return flag; }), &steps));
    host.startRoutine(after(waitFor(operation), &steps));
    step(0.1, 2);
    // Only the first routine can go on now; the one waiting for the operation has to stay
    // suspended through the next frame.
    flag = true;
    step();
    EXPECT_EQ(steps, (Steps{"before", "before", "after"}));
    operation.done = true;
    step();
    EXPECT_EQ(steps.size(), 4u);

    Steps atOnce;
    // A condition that already holds does not suspend at all, so both entries exist without a
    // frame. A negative timed wait, by contrast, still needs one.
    host.startRoutine(after(waitUntil([] { return true; }), &atOnce));
    EXPECT_EQ(atOnce, (Steps{"before", "after"}));
}

TEST_F(RoutineTest, TimedWaitsResumeInDueOrder) {
    host.startRoutine(after(waitSeconds(0.3f), &steps));
    // Renames the "before" that the start has just written, so that the two starts can be told
    // apart.
    steps.back() = "slow";
    host.startRoutine(after(waitSeconds(0.1f), &steps));
    steps.back() = "fast";
    step(1.0);
    EXPECT_EQ(steps, (Steps{"slow", "fast", "after", "after"}));
    Steps seen;
    host.startRoutine(ticks(&seen, "a", 3, 0.2f));
    host.startRoutine(ticks(&seen, "b", 2, 0.3f));
    step(0.1, 6);
    // a is due at 0.2 s and 0.4 s and b at 0.3 s, which gives a1, b1, a2. The waits due at 0.6 s
    // are the last of both loops and write nothing.
    EXPECT_EQ(seen, (Steps{"a0", "b0", "a1", "b1", "a2"}));
}

// What the frame loop may wait for once a frame is done.
TEST(SceneIdle, TheSceneTellsHowLongTheLoopMayWaitBeforeTheNextFrame) {
    // Asks for a wake in each update while within is not negative. Setting it back to -1 stops the
    // requests without removing the component, which the end of the test relies on.
    struct Wakes : Component {
        double within = -1;
        void onUpdate() override {
            if (within >= 0) {
                scene()->wakeWithin(within);
            }
        }
    };
    // The same make-up as the fixture, but built anew for each row, so that a wait left over from
    // one row cannot shorten the idle time of the next.
    struct World {
        ManualClock clock;
        Scene scene{clock};
        GameObject& object = scene.createObject("host");
        Host& host = object.addComponent<Host>();
        Steps steps;
        void wait(detail::TimedWait w) { host.startRoutine(after(w, &steps)); }
    };
    const double never = std::numeric_limits<double>::infinity();
    struct Row {
        const char* what;
        std::function<void(World&)> start;
        float timeScale;
        // In real seconds. A 2 s wait has 1.9 s left after the frame; at half speed only 0.05 s of
        // it has passed, and the remaining 1.95 s take 3.9 s. With time held a scaled wait never
        // comes due, hence infinity. Conditions and zero-length waits have to be looked at in the
        // next frame, hence 0.
        double idle;  // after a frame of 0.1 s
    };
    const Row rows[] = {
        {"nothing waits", [](World&) {}, 1, never},
        {"a scaled wait", [](World& w) { w.wait(waitSeconds(2)); }, 1, 1.9},
        {"a scaled wait at half speed", [](World& w) { w.wait(waitSeconds(2)); }, 0.5, 3.9},
        {"a scaled wait with time held", [](World& w) { w.wait(waitSeconds(2)); }, 0, never},
        {"a real-time wait with time held", [](World& w) { w.wait(waitRealSeconds(2)); }, 0, 1.9},
        {"the earlier of two",
         [](World& w) {
             w.wait(waitSeconds(2));
             w.wait(waitRealSeconds(0.5F));
         },
         1, 0.4},
        {"a condition",
         [](World& w) { w.host.startRoutine(after(waitUntil([] { return false; }), &w.steps)); }, 1,
         0},
        {"every frame", [](World& w) { w.host.startRoutine(ticks(&w.steps, "f", 100, 0)); }, 1, 0},
        {"a wake asked for in the frame",
         [](World& w) { w.object.addComponent<Wakes>().within = 0.25; }, 1, 0.25},
    };
    for (const Row& row : rows) {
        World w;
        w.clock.setTimeScale(row.timeScale);
        row.start(w);
        runFrames(w.scene, w.clock, 0.1);
        const double idle = w.scene.idleAfterFrameStart();
        // Equality comes first because infinity minus infinity is NaN, which would fail the
        // tolerance check. The tolerance is for rounding in the finite rows.
        EXPECT_TRUE(idle == row.idle || std::abs(idle - row.idle) < 1e-4)
            << row.what << ": " << idle;
    }
    // An asked wake lasts one frame.
    World w;
    auto& wakes = w.object.addComponent<Wakes>();
    wakes.within = 0.25;
    runFrames(w.scene, w.clock, 0.1);
    wakes.within = -1;
    runFrames(w.scene, w.clock, 0.1);
    EXPECT_EQ(w.scene.idleAfterFrameStart(), never);
}

TEST_F(RoutineTest, StopByHandleEndsItAndStoppingAgainDoesNothing) {
    RoutineHandle handle = host.startRoutine(after(waitNextFrame(), &steps));
    EXPECT_TRUE(handle.running());
    handle.stop();
    EXPECT_FALSE(handle.running());
    handle.stop();
    step();
    EXPECT_EQ(steps, Steps{"before"});

    // Runs to its end inside the start, so the returned handle is already not running, and
    // stopping it must do nothing.
    RoutineHandle finished = host.startRoutine(after(waitUntil([] { return true; }), &steps));
    EXPECT_FALSE(finished.running());
    finished.stop();
    // A default handle belongs to no routine, yet stop and running have to accept it.
    RoutineHandle none;
    none.stop();
    EXPECT_FALSE(none.running());
}

// The payload is part of the coroutine's state, so its lifetime shows whether that state still
// exists.
Routine holding(std::shared_ptr<int> payload, float seconds) {
    co_await waitRealSeconds(seconds);
    ++*payload;
}

TEST_F(RoutineTest, StoppingATimedWaitFreesItAtOnceAndTheRestKeepTheirOrder) {
    auto payload = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = payload;
    // Moving the pointer in makes the routine its only owner, so the weak pointer expires exactly
    // when the routine's state is freed.
    RoutineHandle sleeper = host.startRoutine(holding(std::move(payload), 3600.0f));
    EXPECT_FALSE(watch.expired());
    sleeper.stop();
    EXPECT_TRUE(watch.expired()) << "the stopped routine still holds its state";
    EXPECT_EQ(scene.scheduler().timedWaitCount(), 0u);

    // Twenty waits due in scrambled order; stopping every third one out of
    // the middle of the heap leaves the others due in order.
    Steps seen;
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 20; ++i) {
        // 7 and 20 share no factor, so each due time from 1 to 20 occurs once: i = 0, 1, 2, 3 give
        // 1, 8, 15, 2.
        const int due = (i * 7) % 20 + 1;
        handles.push_back(host.startRoutine(
            ticks(&seen, "t" + std::to_string(due) + ":", 2, static_cast<float>(due) / 10.0f)));
    }
    Steps expected;
    for (int due = 1; due <= 20; ++due) {
        expected.push_back("t" + std::to_string(due) + ":1");
    }
    // Stops i = 0, 3, ... 18, seven routines, so 13 timed waits must remain.
    for (int i = 0; i < 20; i += 3) {
        handles[static_cast<std::size_t>(i)].stop();
        const int due = (i * 7) % 20 + 1;
        std::erase(expected, "t" + std::to_string(due) + ":1");
    }
    EXPECT_EQ(scene.scheduler().timedWaitCount(), expected.size());
    // Drops the ":0" entries written by the starts; what is compared are the ":1" entries, one for
    // each first wait that ends.
    seen.clear();
    // Runs to 2.1 s, one frame past the latest first wait at 2.0 s.
    step(0.1, 21);
    EXPECT_EQ(seen, expected);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndNothingFollows) {
    struct Self : Component {
        RoutineHandle handle;
        Steps* steps = nullptr;
        Routine run() {
            // Lets startRoutine return first: handle is assigned from its result, so the routine
            // cannot use it before this wait.
            co_await waitNextFrame();
            // A stop from inside does not cut off the code that is running. "stopped" is still
            // written, and the routine gets no further than its next co_await.
            handle.stop();
            steps->push_back("stopped");
            co_await waitNextFrame();
            steps->push_back("never");
        }
    };
    auto& self = object.addComponent<Self>();
    self.steps = &steps;
    self.handle = self.startRoutine(self.run());
    step(0.1, 3);
    EXPECT_EQ(steps, Steps{"stopped"});
    EXPECT_FALSE(self.handle.running());
}

TEST_F(RoutineTest, RoutinesDieWithTheirHostObjectAndWhenHidden) {
    struct Row {
        const char* what;
        std::function<void(Scene&, GameObject&, Host&)> end;
        Steps expected;
    };
    const Steps started{"before", "before"};
    const Row rows[] = {
        // Alive until the end of the frame: the next-frame wait still resumes.
        {"object destroyed",
         [](Scene& s, GameObject& o, Host&) { s.destroy(o); },
         {"before", "before", "after"}},
        {"object destroyed at once", [](Scene& s, GameObject& o, Host&) { s.destroyImmediate(o); },
         started},
        {"host removed", [](Scene& s, GameObject&, Host& h) { s.destroyImmediate(h); }, started},
        {"object hidden", [](Scene&, GameObject& o, Host&) { o.setActive(false); }, started},
        {"parent hidden", [](Scene&, GameObject& o, Host&) { o.parent()->setActive(false); },
         started},
        {"all stopped", [](Scene&, GameObject&, Host& h) { h.stopAllRoutines(); }, started},
    };
    for (const auto& row : rows) {
        ManualClock c;
        Scene s(c);
        GameObject& parent = s.createObject("parent");
        GameObject& o = parent.createChild("o");
        Host& h = o.addComponent<Host>();
        Steps seen;
        // The two waits end in different frames, the timed one in the second and the other in the
        // first. That is why an object destroyed at the end of the first frame yields a single
        // "after".
        RoutineHandle a = h.startRoutine(after(waitSeconds(0.2f), &seen));
        RoutineHandle b = h.startRoutine(after(waitNextFrame(), &seen));
        row.end(s, o, h);
        runFrames(s, c, 0.1, 5);
        EXPECT_EQ(seen, row.expected) << row.what;
        EXPECT_FALSE(a.running()) << row.what;
        EXPECT_FALSE(b.running()) << row.what;
        parent.setActive(true);
        // In the rows that destroy o the reference is dead, so it is touched only while parent
        // still has a child. Where it was merely hidden, showing it again must not bring the
        // routines back.
        if (s.rootCount() > 0 && parent.childCount() > 0) {
            o.setActive(true);
            runFrames(s, c, 0.1, 5);
            EXPECT_EQ(seen, row.expected) << row.what << ": a stopped routine never resumes";
        }
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    object.setActive(false);
    RoutineHandle handle = host.startRoutine(after(waitNextFrame(), &steps));
    EXPECT_FALSE(handle.running());
    // Calling after only creates the coroutine; its body first runs in the start. A refused start
    // therefore leaves not even "before".
    EXPECT_TRUE(steps.empty());
    // A template belongs to no scene, so its components cannot start routines either.
    std::unique_ptr<GameObject> prefab = GameObject::makeTemplate("t");
    Host& dormant = prefab->addComponent<Host>();
    EXPECT_FALSE(dormant.startRoutine(after(waitNextFrame(), &steps)).running());
    EXPECT_TRUE(steps.empty());
}

TEST_F(RoutineTest, NestedRoutineIsAwaitedToItsEnd) {
    struct Nesting : Component {
        Steps* steps = nullptr;
        RoutineHandle inner;
        Routine child(int frames) {
            for (int i = 0; i < frames; ++i) {
                co_await waitNextFrame();
            }
            steps->push_back("child done");
        }
        Routine parent(int frames) {
            steps->push_back("parent start");
            // The handle is kept in a member so that the test can stop the child while the parent
            // waits for it.
            inner = startRoutine(child(frames));
            co_await inner;
            steps->push_back("parent done");
        }
    };
    struct Row {
        int childFrames;
        int stepped;
        Steps expected;
    };
    // With 0 frames the child ends inside its own start and the parent goes on without suspending.
    // With 2 frames the parent goes on in the same frame in which the child ends.
    const Row rows[] = {
        {0, 0, {"parent start", "child done", "parent done"}},
        {2, 1, {"parent start"}},
        {2, 2, {"parent start", "child done", "parent done"}},
    };
    for (const auto& row : rows) {
        ManualClock c;
        Scene s(c);
        auto& n = s.createObject("n").addComponent<Nesting>();
        Steps seen;
        n.steps = &seen;
        n.startRoutine(n.parent(row.childFrames));
        runFrames(s, c, 0.1, row.stepped);
        EXPECT_EQ(seen, row.expected) << row.childFrames << "/" << row.stepped;
    }

    auto& n = object.addComponent<Nesting>();
    n.steps = &steps;
    n.startRoutine(n.parent(5));
    n.inner.stop();  // a stopped nested routine also ends the wait
    step();
    // "child done" is missing because the child never reached its end, yet the parent still went
    // on.
    EXPECT_EQ(steps, (Steps{"parent start", "parent done"}));
}

TEST_F(RoutineTest, StopByNameStopsEveryRoutineOfThatName) {
    host.startRoutine("TimeCounterThread", ticks(&steps, "a", 5, 0.1f));
    host.startRoutine("TimeCounterThread", ticks(&steps, "b", 5, 0.1f));
    host.startRoutine("Other", ticks(&steps, "c", 5, 0.1f));
    host.stopRoutines("TimeCounterThread");
    step();
    // The entries numbered 0 come from the three starts. After 0.1 s only c, which has another
    // name, is left to write its next one.
    EXPECT_EQ(steps, (Steps{"a0", "b0", "c0", "c1"}));
}

TEST_F(RoutineTest, DelayedAndRepeatingCalls) {
    int once = 0;
    int repeated = 0;
    int atOnce = 0;
    host.invoke([&] { ++once; }, 0.5f);
    RoutineHandle repeating = host.invokeRepeating([&] { ++repeated; }, 0.2f, 0.3f);
    // A first delay of 0 makes the call inside invokeRepeating itself. The next comes at 1.0 s,
    // and the 1.8 s stepped in this part end before the third at 2.0 s.
    host.invokeRepeating([&] { ++atOnce; }, 0.0f, 1.0f);
    EXPECT_EQ(atOnce, 1);
    step(0.1, 4);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(repeated, 1);  // at 0.2 s
    step(0.1, 4);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);  // 0.2, 0.5, 0.8
    repeating.stop();
    step(0.1, 10);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(atOnce, 2);

    scene.destroy(object);
    int dropped = 0;
    // The destroy is deferred, so host still exists here. The object goes at the end of the first
    // frame, before the 0.3 s are over, and the pending call goes with it.
    host.invoke([&] { ++dropped; }, 0.3f);
    step(0.1, 3);
    EXPECT_EQ(dropped, 0);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    struct Failing : Component {
        Routine run() {
            co_await waitNextFrame();
            throw std::runtime_error("broken");
        }
    };
    auto& failing = object.addComponent<Failing>();
    RoutineHandle bad = failing.startRoutine(failing.run());
    host.startRoutine(ticks(&steps, "t", 3, 0.1f));
    // The throw comes in the first frame, in which t1 is due too. It must reach neither this call
    // nor the other routine, which goes on to t2 at 0.2 s.
    step(0.1, 3);
    EXPECT_FALSE(bad.running());
    EXPECT_EQ(steps, (Steps{"t0", "t1", "t2"}));
}

TEST_F(RoutineTest, HostDestroyedFromInsideItsRoutine) {
    struct Suicide : Component {
        Steps* steps = nullptr;
        Routine run() {
            co_await waitNextFrame();
            steps->push_back("destroying");
            // Takes effect at the end of this frame, so the routine still runs on to its next
            // wait. That wait would need another frame, which the component does not live to see.
            scene()->destroy(gameObject());
            co_await waitNextFrame();
            steps->push_back("still alive this frame");
            co_await waitNextFrame();
            steps->push_back("never");
        }
    };
    auto& s = object.addComponent<Suicide>();
    s.steps = &steps;
    s.startRoutine(s.run());
    step(0.1, 4);
    EXPECT_EQ(steps, (Steps{"destroying"}));
}

}  // namespace
}  // namespace quorva::engine
