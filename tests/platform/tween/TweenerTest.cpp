/*
 * Feeds hand-picked time steps to a Tweener and checks what reaches a plain Box through its
 * getters and setters. A tween is started with a target, a motion and options; update() then moves
 * time on, writes values and runs completions, and the tests read the Box or flags set by
 * callbacks. Time comes from the arguments of update() alone, so each expected value can be worked
 * out by hand. The first group covers timing, loops, rates, completion order and stopping; the
 * Motions group covers how start and end values are chosen. nextStep() is static and spans
 * tweeners, so its test must read off old answers first.
 */
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace quorva::tween {
namespace {

// Has no arithmetic of its own; the ValueTraits specialization below supplies it, which is what
// lets motions work on this type.
struct Vec2 {
    float x = 0, y = 0;
};

}  // namespace

// The unnamed namespace is closed around this because a specialization cannot be declared there
// for a template of the enclosing namespace. It must also come before any use that would
// instantiate the general template for Vec2.
template <>
struct ValueTraits<Vec2> {
    static Vec2 add(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    static Vec2 sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    static Vec2 scale(Vec2 a, double k) {
        // The product is computed in double and then cast, since braces reject an implicit
        // narrowing from double to float.
        return {static_cast<float>(a.x * k), static_cast<float>(a.y * k)};
    }
    static double length(Vec2 a) { return std::hypot(a.x, a.y); }
    // Each component is treated as an angle in its own right, not as the heading of the vector.
    static Vec2 shortestTurn(Vec2 d) {
        return {ValueTraits<float>::shortestTurn(d.x), ValueTraits<float>::shortestTurn(d.y)};
    }
};

namespace {

// A property holder standing in for a scene object.
struct Box {
    float value = 0;
    Vec2 pos;
    // The closures returned here and below hold `this`, not a copy, so a Box must stay at its
    // address for as long as a tween may still read or write through them.
    Getter<float> get() {
        return [this] { return value; };
    }
    Setter<float> set() {
        return [this](float v) { value = v; };
    }
    Getter<Vec2> getPos() {
        return [this] { return pos; };
    }
    Setter<Vec2> setPos() {
        return [this](const Vec2& v) { pos = v; };
    }
};

// Steps the tweener in fixed frames up to each sampled time.
struct Clock {
    Tweener& tweener;
    double now = 0;
    // Moves time forward up to t and does nothing if t has already been reached, so samples must
    // be in rising order. The 1e-9 margin keeps rounding in the summed time from causing one more,
    // near-zero step.
    void advanceTo(double t) {
        while (now + 1e-9 < t) {
            // The last step is cut short to land on t: going from 0 to 0.12 takes steps of 0.05,
            // 0.05 and 0.02.
            const double dt = std::min(0.05, t - now);
            tweener.update(dt);
            now += dt;
        }
    }
};

TEST(Tweener, LinearValueOverTimeWithDelay) {
    Tweener tweener;
    Box box;
    tweener.start(Target::keyed(&box), to(box.get(), box.set(), 10.0f, 2.0),
                  Options().withDelay(0.5).withEase(Ease::Linear));
    struct Row {
        double t;
        float value;
    };
    // After the delay the value is 10 * (t - 0.5) / 2, so t = 1.0 gives 2.5 and t = 2.4 gives 9.5.
    // The rows at 0.5 and 2.5 sit on the two edges, and the one at 4.0 checks that the value stays
    // put once the tween is over.
    const Row rows[] = {{0.0, 0.0f}, {0.5, 0.0f},  {1.0, 2.5f}, {1.5, 5.0f},
                        {2.4, 9.5f}, {2.5, 10.0f}, {4.0, 10.0f}};
    Clock clock{tweener};
    for (const auto& row : rows) {
        clock.advanceTo(row.t);
        EXPECT_NEAR(box.value, row.value, 1e-4) << "t=" << row.t;
    }
    EXPECT_EQ(tweener.running(), 0);
}

TEST(Tweener, EveryEaseStartsAndEndsOnItsValues) {
    const Ease eases[] = {Ease::Linear,  Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad,
                          Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InSine,
                          Ease::OutSine, Ease::InOutSine};
    for (Ease ease : eases) {
        EXPECT_DOUBLE_EQ(evaluate(ease, 0.0), 0.0);
        EXPECT_DOUBLE_EQ(evaluate(ease, 1.0), 1.0);
        double previous = 0.0;
        // Samples 0.05 to 0.95 must not fall back or exceed 1, so an ease that overshoots or
        // bounces could not join this list.
        for (int i = 1; i < 20; ++i) {
            const double v = evaluate(ease, i / 20.0);
            EXPECT_GE(v, previous) << static_cast<int>(ease);
            EXPECT_LE(v, 1.0);
            previous = v;
        }
    }
}

TEST(Tweener, DefaultEaseReachesTheEndInItsDuration) {
    Tweener tweener;
    Box box;
    bool done = false;
    tweener.start(Target::keyed(&box), to(box.get(), box.set(), 4.0f, 1.0),
                  Options().withCompletion([&] { done = true; }));
    Clock clock{tweener};
    clock.advanceTo(0.5);
    // The default curve is not pinned down here: half way it just has to be under way, strictly
    // between start and end.
    EXPECT_GT(box.value, 0.0f);
    EXPECT_LT(box.value, 4.0f);
    EXPECT_FALSE(done);
    clock.advanceTo(1.0);
    EXPECT_FLOAT_EQ(box.value, 4.0f);
    EXPECT_TRUE(done);
}

TEST(Tweener, LoopTypes) {
    struct Row {
        LoopType type;
        int loops;
        std::vector<std::pair<double, float>> samples;  // (time, value), tween 0 -> 10 in 1 s
        bool completes;
    };
    // At 1.25 s the second pass is a quarter through: Restart gives 2.5, while PingPong runs back
    // from 10 and gives 7.5. Two PingPong passes therefore end on 0, not 10. Incremental starts
    // each pass where the last one ended, so 1.5 s gives 10 + 5 = 15 and three passes stop at 30.
    // A count of -1 repeats without end and so must not complete.
    const Row rows[] = {
        {LoopType::Restart, 2, {{0.5, 5}, {1.25, 2.5}, {2.0, 10}}, true},
        {LoopType::PingPong, 2, {{0.5, 5}, {1.25, 7.5}, {2.0, 0}}, true},
        {LoopType::PingPong, -1, {{2.5, 5}, {3.75, 2.5}}, false},
        {LoopType::Incremental, 3, {{0.5, 5}, {1.5, 15}, {2.5, 25}, {3.5, 30}}, true},
        {LoopType::Incremental, -1, {{7.5, 75}}, false},
    };
    for (const auto& row : rows) {
        Tweener tweener;
        Box box;
        bool done = false;
        tweener.start(
            Target::keyed(&box), to(box.get(), box.set(), 10.0f, 1.0),
            Options().withEase(Ease::Linear).withLoops(row.loops, row.type).withCompletion([&] {
                done = true;
            }));
        Clock clock{tweener};
        for (const auto& [t, v] : row.samples) {
            clock.advanceTo(t);
            EXPECT_NEAR(box.value, v, 1e-3) << "type " << static_cast<int>(row.type) << " t=" << t;
        }
        // Summed steps may fall a hair short of the end time, which the value check tolerates but
        // completion would not. The extra 0.01 s takes a finite tween clearly past its end.
        clock.advanceTo(clock.now + 0.01);
        EXPECT_EQ(done, row.completes) << static_cast<int>(row.type);
    }
}

TEST(Tweener, ARateHoldsTheValueBetweenItsStepsAndEndsExactly) {
    struct Row {
        const char* what;
        Options options;
        std::vector<std::pair<double, float>> samples;  // (time, value), tween 0 -> 10 in 1 s
        int changes;                                    // of the value, over the first 1.95 s
    };
    // A rate of 4 lets the value change every 0.25 s, by 2.5 on this tween, so 0.9 s still shows
    // the 7.5 written for 0.75 s. Steps count from the end of the delay: with 0.5 s of delay, 0.8
    // s is 0.3 s into the tween and shows 2.5. The ping-pong row changes at 0.25, 0.5 and so on to
    // 1.75, which makes 7.
    const Row rows[] = {
        {"once",
         Options().withEase(Ease::Linear).withRate(4),
         {{0.2, 0}, {0.3, 2.5}, {0.9, 7.5}, {1.0, 10}},
         4},
        {"after a delay",
         Options().withEase(Ease::Linear).withRate(4).withDelay(0.5),
         {{0.7, 0}, {0.8, 2.5}, {1.6, 10}},
         4},
        {"ping-pong without end",
         Options().withEase(Ease::Linear).withRate(4).withLoops(-1, LoopType::PingPong),
         {{0.9, 7.5}, {1.1, 10}, {1.3, 7.5}},
         7},
    };
    for (const auto& row : rows) {
        Tweener tweener;
        Box box;
        int changes = 0;
        // Compares before it stores, so repeated writes of a held value are not counted as
        // changes.
        const Setter<float> set = [&](float v) {
            changes += v != box.value ? 1 : 0;
            box.value = v;
        };
        tweener.start(Target::keyed(&box), to(box.get(), set, 10.0f, 1.0), row.options);
        double now = 0;
        // Uses frames of 1/60 s, much finer than the 0.25 s steps, so that most updates fall
        // between two steps and would reveal a value that moves too early.
        auto advanceTo = [&](double t) {
            for (; now + 1e-9 < t; now += 1.0 / 60) {
                tweener.update(1.0 / 60);
            }
        };
        for (const auto& [t, v] : row.samples) {
            advanceTo(t);
            EXPECT_NEAR(box.value, v, 1e-3) << row.what << " t=" << t;
        }
        // Stops just short of 2.0 s, where the endless row would make its eighth change.
        advanceTo(1.95);
        EXPECT_EQ(changes, row.changes) << row.what;
    }
}

TEST(Tweener, TellsWhenItsNextStepIsDue) {
    // Infinity stands for no step being due at all.
    const double never = std::numeric_limits<double>::infinity();
    struct Row {
        const char* what;
        Options options;
        double duration;
        double at;    // time updated to, in steps of 0.1 s
        double next;  // what nextStep() tells then
    };
    // Counted from `at`: with rate 4, 0.3 s is followed by the step at 0.5, hence 0.2. A delay
    // counts down to its own end. A final end beats a later step: from 0.8, the end at 0.9 comes
    // before the step at 1.0. In the endless row the pass ends at 2.7 but the answer is 0.15, for
    // the step at 2.75, so steps run on over total time and the end of a pass is not one of them.
    const Row rows[] = {
        {"every update", Options(), 1.0, 0.3, 0},
        {"at a rate", Options().withRate(4), 1.0, 0.3, 0.2},
        {"in its delay", Options().withRate(4).withDelay(0.5), 1.0, 0.2, 0.3},
        {"its end before its next step", Options().withRate(4), 0.9, 0.8, 0.1},
        {"endless at a rate", Options().withRate(4).withLoops(-1), 0.9, 2.6, 0.15},
        {"ended", Options().withRate(4), 1.0, 1.2, never},
    };
    for (const Row& row : rows) {
        Tweener tweener;
        Box box;
        tweener.start(Target::keyed(&box), to(box.get(), box.set(), 10.0f, row.duration),
                      row.options);
        EXPECT_EQ(Tweener::nextStep(), 0) << row.what << ": started, it steps next update";
        for (double now = 0; now + 1e-9 < row.at; now += 0.1) {
            // Reading clears the stored answer. Without this, an earlier and smaller answer could
            // outlast the update whose result is wanted.
            Tweener::nextStep();
            tweener.update(0.1);
        }
        const double next = Tweener::nextStep();
        // The equality test is needed for the infinite case: infinity minus infinity is NaN, which
        // fails any comparison with 1e-6.
        EXPECT_TRUE(next == row.next || std::abs(next - row.next) < 1e-6)
            << row.what << ": " << next;
        EXPECT_EQ(Tweener::nextStep(), never) << row.what << ": told once";
    }
    // The earliest over every tweener.
    Tweener slow, fast;
    Box a, b;
    slow.start(Target::keyed(&a), to(a.get(), a.set(), 1.0f, 5.0), Options().withRate(1));
    fast.start(Target::keyed(&b), to(b.get(), b.set(), 1.0f, 5.0), Options().withRate(5));
    // Throws away the 0 that starting the two tweens left behind, which would otherwise win as the
    // earliest.
    Tweener::nextStep();
    slow.update(0.1);
    fast.update(0.1);
    // After 0.1 s the slow tween is due in 0.9 s and the fast one, stepping every 0.2 s, in 0.1 s.
    // The smaller answer has to win although two separate tweeners gave them.
    EXPECT_NEAR(Tweener::nextStep(), 0.1, 1e-6);
}

TEST(Tweener, CompletionsRunInStartOrderOncePerTween) {
    Tweener tweener;
    Box a, b, c;
    std::vector<std::string> order;
    tweener.start(Target::keyed(&a), to(a.get(), a.set(), 1.0f, 0.3),
                  Options().withCompletion([&] { order.push_back("a"); }));
    tweener.start(Target::keyed(&b), to(b.get(), b.set(), 1.0f, 0.1),
                  Options().withDelay(0.2).withCompletion([&] { order.push_back("b"); }));
    tweener.delayedCall(Target::keyed(&c), 0.3, [&] { order.push_back("c"); });
    tweener.start(Target::keyed(&c), to(c.get(), c.set(), 1.0f, 0.1),
                  Options().withCompletion([&] { order.push_back("first"); }));
    tweener.update(0.1);
    // Time goes from 0.1 to 0.35 s, passing 0.3 s, where a, b (0.2 delay plus 0.1) and the delayed
    // call all fall due. Ending together, they run in the order they were started; the tween
    // called "first" was started last but had already ended at 0.1 s.
    tweener.update(0.25);
    // Long past every end, to show that no completion runs a second time.
    tweener.update(1.0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "a", "b", "c"}));
}

TEST(Tweener, ZeroLengthTweenFinishesInsideStart) {
    Tweener tweener;
    Box box;
    int completions = 0;
    const auto handle = tweener.start(Target::keyed(&box), to(box.get(), box.set(), 1.0f, 0.0),
                                      Options().withCompletion([&] { ++completions; }));
    // There has been no update yet: the end value, the completion and the inactive handle all come
    // from start() itself. A caller's completion may thus run before it has received the handle.
    EXPECT_FLOAT_EQ(box.value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.active());
    tweener.update(1.0);
    EXPECT_EQ(completions, 1);
}

TEST(Tweener, ZeroTimeStepHoldsEveryTween) {
    Tweener tweener;
    Box box;
    bool called = false;
    tweener.start(Target::keyed(&box), to(box.get(), box.set(), 1.0f, 1.0), {});
    tweener.delayedCall(Target::keyed(&box), 0.5, [&] { called = true; });
    tweener.update(0.25);
    const float held = box.value;
    for (int i = 0; i < 100; ++i) {
        tweener.update(0.0);
    }
    EXPECT_FLOAT_EQ(box.value, held);
    EXPECT_FALSE(called);
    // The waiting delayed call counts as running along with the tween.
    EXPECT_EQ(tweener.running(), 2);
}

// Killing leaves the value where it was and skips the completion; completing jumps to the end
// value and runs it. Both can be reached by target key or by handle, and destroying the target
// acts like a kill.
TEST(Tweener, KillAndCompleteRules) {
    enum class Stop { Kill, Complete, HandleKill, HandleComplete, DestroyTarget };
    struct Row {
        Stop stop;
        bool completed;
        float value;  // tween 0 -> 8 over 1 s, stopped at 0.5 s (linear)
    };
    const Row rows[] = {
        {Stop::Kill, false, 4.0f},          {Stop::Complete, true, 8.0f},
        {Stop::HandleKill, false, 4.0f},    {Stop::HandleComplete, true, 8.0f},
        {Stop::DestroyTarget, false, 4.0f},
    };
    for (const auto& row : rows) {
        Tweener tweener;
        auto owner = std::make_shared<Box>();
        Box& box = *owner;
        bool completed = false;
        auto handle = tweener.start(
            Target::of(owner), to(box.get(), box.set(), 8.0f, 1.0),
            Options().withEase(Ease::Linear).withCompletion([&] { completed = true; }));
        tweener.update(0.5);
        switch (row.stop) {
            case Stop::Kill:
                EXPECT_EQ(tweener.kill(owner.get()), 1);
                break;
            case Stop::Complete:
                EXPECT_EQ(tweener.complete(owner.get()), 1);
                break;
            case Stop::HandleKill:
                handle.kill();
                break;
            case Stop::HandleComplete:
                handle.complete();
                break;
            case Stop::DestroyTarget: {
                // Read before the reset, because `box` refers to the object that is about to be
                // freed.
                const float last = box.value;
                auto keep = std::make_unique<Box>(box);  // the setter still points at `box`
                owner.reset();
                tweener.update(0.1);
                EXPECT_FALSE(completed);
                EXPECT_FLOAT_EQ(last, row.value);
                EXPECT_EQ(tweener.running(), 0);
                // The checks after the switch read `box`, which no longer exists in this case.
                continue;
            }
        }
        // Runs well past the original end, so a stopped tween that was still being stepped would
        // show up as a changed value.
        tweener.update(1.0);
        EXPECT_EQ(completed, row.completed) << static_cast<int>(row.stop);
        EXPECT_FLOAT_EQ(box.value, row.value) << static_cast<int>(row.stop);
        EXPECT_FALSE(handle.active());
        EXPECT_FALSE(tweener.isTweening(owner.get()));
    }
}

TEST(Tweener, KillOnlyTouchesItsTarget) {
    Tweener tweener;
    Box a, b;
    tweener.start(Target::keyed(&a), to(a.get(), a.set(), 1.0f, 1.0), {});
    tweener.start(Target::keyed(&a), to(a.get(), a.set(), 2.0f, 1.0), {});
    tweener.start(Target::keyed(&b), to(b.get(), b.set(), 1.0f, 1.0), {});
    // The result counts the tweens stopped, so both tweens on a are reported at once and a second
    // call finds none.
    EXPECT_EQ(tweener.kill(&a), 2);
    EXPECT_EQ(tweener.kill(&a), 0);
    EXPECT_TRUE(tweener.isTweening(&b));
    EXPECT_EQ(tweener.running(), 1);
}

TEST(Tweener, CompletingAChainThatRestartsItselfEnds) {
    // A blink chained forever by completion calls: completing the target
    // finishes the running link; the link it starts keeps running.
    Tweener tweener;
    Box lamp;
    // Each completion starts the next link, with the target alternating between 0.2 and 1.2 - 0.2
    // = 1.0.
    std::function<void(float)> blink = [&](float to_) {
        tweener.start(
            Target::keyed(&lamp), to(lamp.get(), lamp.set(), to_, 0.5),
            Options().withEase(Ease::Linear).withCompletion([&, to_] { blink(1.2f - to_); }));
    };
    blink(0.2f);
    tweener.update(0.6);
    // The update has ended the link to 0.2 and started the one to 1.0. Completing counts just that
    // link, although its completion starts another on the same target before the call returns;
    // following new links would loop forever.
    EXPECT_EQ(tweener.complete(&lamp), 1);
    EXPECT_FLOAT_EQ(lamp.value, 1.0f);
    EXPECT_EQ(tweener.running(), 1);
    // A kill runs no completion, which is what finally breaks the chain.
    tweener.kill(&lamp);
    EXPECT_EQ(tweener.running(), 0);
}

TEST(Tweener, CallbacksMayKillAndStartTweens) {
    Tweener tweener;
    Box a, b;
    auto later = tweener.start(Target::keyed(&b), to(b.get(), b.set(), 5.0f, 1.0), {});
    bool restarted = false;
    tweener.start(Target::keyed(&a), to(a.get(), a.set(), 1.0f, 0.1), Options().withCompletion([&] {
        // Runs in the middle of update(), so both the removal of b's tween and the new start
        // change the set of tweens while it is being processed.
        tweener.kill(&b);
        tweener.start(Target::keyed(&a), to(a.get(), a.set(), 3.0f, 0.1),
                      Options().withCompletion([&] { restarted = true; }));
    }));
    tweener.update(0.2);
    EXPECT_FALSE(later.active());
    EXPECT_FLOAT_EQ(a.value, 1.0f);  // the new tween waits for the next step
    tweener.update(0.2);
    EXPECT_TRUE(restarted);
    EXPECT_FLOAT_EQ(a.value, 3.0f);
}

TEST(Tweener, TwoTweensOnOnePropertyBothRunAndTheLaterWrites) {
    Tweener tweener;
    Box box;
    int done = 0;
    tweener.start(Target::keyed(&box), to(box.get(), box.set(), 10.0f, 1.0),
                  Options().withEase(Ease::Linear).withCompletion([&] { ++done; }));
    tweener.start(Target::keyed(&box), to(box.get(), box.set(), -10.0f, 2.0),
                  Options().withEase(Ease::Linear).withCompletion([&] { ++done; }));
    tweener.update(1.0);
    EXPECT_EQ(done, 1);
    // The second tween is half way from 0 to -10. Its start was taken before the first tween wrote
    // 10, or the result would be 0. Both wrote in this update, and the one started later had the
    // last word.
    EXPECT_FLOAT_EQ(box.value, -5.0f);
    tweener.update(1.0);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(box.value, -10.0f);
}

TEST(Tweener, HandleOutlivesItsTweener) {
    TweenHandle handle;
    {
        Tweener tweener;
        Box box;
        handle = tweener.start(Target::keyed(&box), to(box.get(), box.set(), 1.0f, 1.0), {});
        EXPECT_TRUE(handle.active());
    }
    EXPECT_FALSE(handle.active());
    // No expectation follows: with the tweener gone, the call just has to return without touching
    // it.
    handle.kill(true);
}

TEST(Motions, EndModes) {
    struct Row {
        const char* name;
        float startValue;
        std::function<Motion(Box&)> make;
        float atHalf;  // linear, 1 s
        float atEnd;
    };
    // `from` runs from the given value to the one found at start, so 1 to 5 passes 3. `by` adds to
    // the start: 5 - 2 = 3. Turns take the short way round and are not wrapped back: 350 to 10 is
    // +20 and ends on 370, while 10 to 350 is -20 and ends on -10. For 810 the two full rounds
    // drop out, leaving 90.
    const Row rows[] = {
        {"from", 5.0f, [](Box& b) { return from(b.get(), b.set(), 1.0f, 1.0); }, 3.0f, 5.0f},
        {"by", 5.0f, [](Box& b) { return by(b.get(), b.set(), -2.0f, 1.0); }, 4.0f, 3.0f},
        {"turn up", 350.0f, [](Box& b) { return turnTo(b.get(), b.set(), 10.0f, 1.0); }, 360.0f,
         370.0f},
        {"turn down", 10.0f, [](Box& b) { return turnTo(b.get(), b.set(), 350.0f, 1.0); }, 0.0f,
         -10.0f},
        {"turn far", 0.0f, [](Box& b) { return turnTo(b.get(), b.set(), 720.0f + 90.0f, 1.0); },
         45.0f, 90.0f},
    };
    for (const auto& row : rows) {
        Tweener tweener;
        Box box;
        box.value = row.startValue;
        tweener.start(Target::keyed(&box), row.make(box), Options().withEase(Ease::Linear));
        if (std::string(row.name) == "from") {
            EXPECT_FLOAT_EQ(box.value, 1.0f) << "from sets its start at once";
        }
        tweener.update(0.5);
        EXPECT_NEAR(box.value, row.atHalf, 1e-4) << row.name;
        tweener.update(0.5);
        EXPECT_NEAR(box.value, row.atEnd, 1e-4) << row.name;
    }
}

TEST(Motions, PathRunsStraightSegmentsAtEvenSpeed) {
    Tweener tweener;
    Box box;  // starts at (0,0); path of length 30: 10 right, 20 up
    tweener.start(Target::keyed(&box),
                  path(box.getPos(), box.setPos(), std::vector<Vec2>{{10, 0}, {10, 20}}, 3.0),
                  Options().withEase(Ease::Linear));
    struct Row {
        double t;
        Vec2 pos;
    };
    // Length 30 in 3 s is 10 units a second, so the corner is reached at 1.0 s. Sharing the time
    // equally between the two segments would put it at 1.5 s.
    const Row rows[] = {{0.5, {5, 0}}, {1.0, {10, 0}}, {2.0, {10, 10}}, {3.0, {10, 20}}};
    Clock clock{tweener};
    for (const auto& row : rows) {
        clock.advanceTo(row.t);
        EXPECT_NEAR(box.pos.x, row.pos.x, 1e-3) << row.t;
        EXPECT_NEAR(box.pos.y, row.pos.y, 1e-3) << row.t;
    }
}

TEST(Motions, PunchSwingsWithinItsAmountAndReturns) {
    struct Row {
        int vibrato;
        double elasticity;
    };
    const Row rows[] = {{0, 0.0}, {10, 1.0}, {10, 0.2}};
    for (const auto& row : rows) {
        Tweener tweener;
        Box box;
        box.value = 2.0f;
        tweener.start(Target::keyed(&box),
                      punch(box.get(), box.set(), 0.4f, 0.3, row.vibrato, row.elasticity),
                      Options().withEase(Ease::Linear));
        float highest = 2.0f, lowest = 2.0f;
        // Covers 0.29 of the 0.3 s, so every extreme is taken while the swing is still running.
        for (int i = 0; i < 29; ++i) {
            tweener.update(0.01);
            highest = std::max(highest, box.value);
            lowest = std::min(lowest, box.value);
        }
        EXPECT_GT(highest, 2.1f);
        EXPECT_LE(highest, 2.4f + 1e-5);
        // Elasticity scales the swing below the start: 1.0 allows down to 1.6, 0.2 down to 1.92,
        // and 0 forbids any dip under 2.0.
        EXPECT_GE(lowest, 2.0f - 0.4f * row.elasticity - 1e-5);
        // Passes the end at 0.3 s, where the value must be back on its start exactly, not merely
        // close to it.
        tweener.update(0.02);
        EXPECT_FLOAT_EQ(box.value, 2.0f);
    }
}

}  // namespace
}  // namespace quorva::tween
