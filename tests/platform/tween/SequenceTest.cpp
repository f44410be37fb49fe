/*
 * Checks that a sequence lays steps, pauses and calls out on one timeline, and that a tweener then
 * plays the result as a single tween. append adds a step after what is there, join runs one
 * alongside the step before it, and call marks a moment between steps. Building consumes the
 * sequence, so its duration is read beforehand. The tests feed time in by hand, so each expected
 * value follows from the time elapsed.
 */
#include "platform/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Tweener.h"

namespace quorva::tween {
namespace {

// Both functions capture this, so a Prop must stay in place and outlive any tween that uses it.
struct Prop {
    float value = 0;
    Getter<float> get() {
        return [this] { return value; };
    }
    Setter<float> set() {
        return [this](float v) { value = v; };
    }
};

TEST(Sequence, StepsIntervalsAndCallsFollowTheTimeline) {
    // flip: wait, turn 0 -> 90 with a fade alongside, call, turn back to 0.
    Prop angle, alpha;
    alpha.value = 1.0f;
    std::vector<std::string> log;
    Sequence seq;
    seq.interval(0.25)
        .append(to(angle.get(), angle.set(), 90.0f, 0.25), Ease::Linear)
        .join(to(alpha.get(), alpha.set(), 0.0f, 0.25), Ease::Linear)
        .call([&] { log.push_back("middle"); })
        .append(to(angle.get(), angle.set(), 0.0f, 0.25), Ease::Linear);
    EXPECT_DOUBLE_EQ(seq.duration(), 0.75);

    Tweener tweener;
    // The ease given here bends the timeline as a whole, on top of each step's own ease. It has to
    // be linear for the times in the table to hold.
    tweener.start(Target::keyed(&angle), std::move(seq).build(),
                  Options().withEase(Ease::Linear).withCompletion([&] { log.push_back("done"); }));
    struct Row {
        double step;
        float angle;
        float alpha;
        std::size_t logged;
    };
    // The steps are increments, so the rows stand at 0.125, 0.375, 0.5, 0.625 and 0.75 s. At 0.375
    // the turn that began at 0.25 is half done, which gives 45 degrees and an alpha of 0.5. The
    // call comes at 0.5 and the completion at 0.75.
    const Row rows[] = {
        {0.125, 0, 1, 0},  {0.25, 45, 0.5, 0}, {0.125, 90, 0, 1},
        {0.125, 45, 0, 1}, {0.125, 0, 0, 2},
    };
    for (const auto& row : rows) {
        tweener.update(row.step);
        EXPECT_NEAR(angle.value, row.angle, 1e-3);
        EXPECT_NEAR(alpha.value, row.alpha, 1e-3);
        EXPECT_EQ(log.size(), row.logged);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "done"}));
}

TEST(Sequence, JoinedStepsStretchTheTimeline) {
    Prop a, b;
    Sequence seq;
    // The joined step starts together with the 0.5 s one but lasts 2 s, and the wait begins after
    // the longer of the two: 2 + 1 = 3.
    seq.append(to(a.get(), a.set(), 1.0f, 0.5)).join(to(b.get(), b.set(), 1.0f, 2.0));
    seq.append(wait(1.0));
    EXPECT_DOUBLE_EQ(seq.duration(), 3.0);
}

TEST(Sequence, KilledSequenceStopsEveryStep) {
    Prop a, b;
    Sequence seq;
    bool called = false;
    seq.append(to(a.get(), a.set(), 1.0f, 1.0), Ease::Linear)
        .call([&] { called = true; })
        .append(to(b.get(), b.set(), 1.0f, 1.0), Ease::Linear);
    Tweener tweener;
    tweener.start(Target::keyed(&a), std::move(seq).build(), Options().withEase(Ease::Linear));
    tweener.update(0.5);
    // The sequence counts as one tween under its key, so the result is 1 despite its several
    // steps.
    EXPECT_EQ(tweener.kill(&a), 1);
    // Enough time to finish the whole sequence, had any of it survived.
    tweener.update(5.0);
    EXPECT_NEAR(a.value, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(b.value, 0.0f);
    EXPECT_FALSE(called);
}

TEST(Sequence, RestartLoopReplaysFromTheStart) {
    Prop a;
    int calls = 0;
    Sequence seq;
    seq.append(to(a.get(), a.set(), 4.0f, 1.0), Ease::Linear).call([&] { ++calls; });
    Tweener tweener;
    tweener.start(Target::keyed(&a), std::move(seq).build(),
                  Options().withEase(Ease::Linear).withLoops(3));
    tweener.update(0.5);
    EXPECT_NEAR(a.value, 2.0f, 1e-4);
    // At 1.25 s the second round is a quarter through, so the value is back at 1 and the call has
    // run once.
    tweener.update(0.75);
    EXPECT_NEAR(a.value, 1.0f, 1e-4);
    EXPECT_EQ(calls, 1);
    // This single update passes the ends of the second and third rounds, and the call must run for
    // both.
    tweener.update(2.0);
    EXPECT_FLOAT_EQ(a.value, 4.0f);
    EXPECT_EQ(calls, 3);
}

TEST(Sequence, EmptySequenceCompletesAtOnce) {
    Sequence seq;
    bool inside = false, done = false;
    seq.call([&] { inside = true; });
    Tweener tweener;
    Prop a;
    tweener.start(Target::keyed(&a), std::move(seq).build(),
                  Options().withCompletion([&] { done = true; }));
    // No update has been made: with a length of zero, start itself runs the call and completes.
    EXPECT_TRUE(inside);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace quorva::tween
