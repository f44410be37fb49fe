/*
 * Advances tweens by the time step given to update(), turning each one's elapsed time into a loop
 * cycle and an eased progress that its track applies. Starting, stopping and updating all work on
 * one Core, which the Tweener holds and handles refer to weakly. While callbacks may run, the
 * updating count is above zero: ended tweens are only marked dead and new ones wait in a second
 * list, and compact() settles both lists once the count is back at zero. Steps also lower a due
 * time shared by all tweeners, which nextStep() hands out and resets.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace quorva::tween {

namespace {

struct Running {
    std::uint64_t id = 0;
    Target target;
    Motion motion;
    Options options;
    double elapsed = 0.0;
    double shown = -1.0;  // the time of the step applied last, with a rate
    bool begun = false;
    long cyclesDone = 0;
    bool dead = false;
};

// The earliest step any tween needs, in scaled seconds from its last update (see nextStep()).
double nextStepDue = std::numeric_limits<double>::infinity();

void needStepIn(double seconds) {
    nextStepDue = std::min(nextStepDue, std::max(0.0, seconds));
}

}  // namespace

struct TweenHandle::Core {
    std::vector<std::unique_ptr<Running>> tweens;
    std::vector<std::unique_ptr<Running>> added;  // started during an update
    std::uint64_t nextId = 1;
    // A depth rather than a flag, since a callback inside update() may call start() or kill(),
    // which raise it again.
    int updating = 0;

    Running* find(std::uint64_t id) {
        for (auto* list : {&tweens, &added}) {
            for (auto& t : *list) {
                if (t->id == id && !t->dead) {
                    return t.get();
                }
            }
        }
        return nullptr;
    }

    // Visits the tweens that exist now; tweens started by the callbacks of
    // this visit are left alone.
    template <typename F>
    void forEachLive(F&& f) {
        // Counts are taken first and items reached by index, because a callback may push to
        // `added` and reallocate it.
        const std::size_t counts[] = {tweens.size(), added.size()};
        std::size_t which = 0;
        for (auto* list : {&tweens, &added}) {
            const std::size_t count = counts[which++];
            for (std::size_t i = 0; i < count; ++i) {
                Running* t = (*list)[i].get();
                if (!t->dead) {
                    f(*t);
                }
            }
        }
    }

    // The curve is applied before mirroring, so the way back retraces it: an eased 0.25 in cycle 1
    // of a PingPong gives 0.75.
    static double cycleProgress(const Running& t, long cycle, double local) {
        const bool backwards = t.options.loopType == LoopType::PingPong && cycle % 2 == 1;
        const double eased = evaluate(t.options.ease, local);
        return backwards ? 1.0 - eased : eased;
    }

    void ensureBegun(Running& t) {
        if (!t.begun) {
            t.begun = true;
            t.motion.track->begin();
        }
    }

    // Moves to `cycle`, closing the cycle left so its end state and the
    // calls of a sequence are not skipped.
    void enterCycle(Running& t, long cycle) {
        if (cycle <= t.cyclesDone) {
            return;
        }
        t.motion.track->apply(cycleProgress(t, t.cyclesDone, 1.0));
        if (t.options.loopType == LoopType::Incremental) {
            // A long frame may pass several cycles; going from cycle 1 to 4 calls nextCycle()
            // three times.
            for (; t.cyclesDone < cycle; ++t.cyclesDone) {
                t.motion.track->nextCycle();
            }
        } else {
            t.cyclesDone = cycle;
        }
        t.motion.track->apply(cycleProgress(t, cycle, 0.0));
    }

    // Puts the tween at its final state and makes its completion call.
    void finish(Running& t) {
        ensureBegun(t);
        // An endless tween ends in the cycle it is in; 3 loops end in cycle 2, and 0 loops end in
        // cycle 0.
        const long last = t.options.loops < 0 ? t.cyclesDone : std::max(0, t.options.loops - 1);
        enterCycle(t, last);
        // Marked before the callbacks, so one that kills this tween or its target does not finish
        // it a second time.
        t.dead = true;
        t.motion.track->apply(cycleProgress(t, last, 1.0));
        if (t.options.onUpdate) {
            t.options.onUpdate();
        }
        if (t.options.onComplete) {
            auto done = std::move(t.options.onComplete);
            done();
        }
    }

    void step(Running& t, double dt) {
        if (!t.target.isAlive()) {
            t.dead = true;
            return;
        }
        t.elapsed += dt;
        if (t.elapsed < t.options.delay) {
            needStepIn(t.options.delay - t.elapsed);
            return;
        }
        ensureBegun(t);
        const double duration = t.motion.duration;
        const double time = t.elapsed - t.options.delay;
        if (duration <= 0.0) {
            finish(t);
            return;
        }
        const double cycles = std::floor(time / duration);
        if (t.options.loops >= 0 && cycles >= t.options.loops) {
            finish(t);
            return;
        }
        // Checked after the end, so a hidden tween can still complete; while hidden its time goes
        // on, but it asks for no step.
        if (t.options.shown && !t.options.shown()) {
            t.shown = -1.0;  // shown again, it applies the step due then
            return;
        }
        double at = time;
        if (t.options.rate > 0.0) {
            // At rate 10 and time 0.37 the step shown is 0.3 and the next is due at 0.4, in 0.03
            // seconds. If the last loop ends before that, the end is asked for instead, so
            // completion does not wait for the next step.
            at = std::floor(time * t.options.rate) / t.options.rate;
            const double next = (std::floor(time * t.options.rate) + 1.0) / t.options.rate;
            const double end = t.options.loops >= 0 ? t.options.loops * duration : next;
            needStepIn(std::min(next, end) - time);
            if (at == t.shown) {
                return;  // still the step shown
            }
            t.shown = at;
        } else {
            needStepIn(0.0);
        }
        const double atCycles = std::floor(at / duration);
        const long cycle = static_cast<long>(atCycles);
        enterCycle(t, cycle);
        t.motion.track->apply(cycleProgress(t, cycle, at / duration - atCycles));
        if (t.options.onUpdate) {
            t.options.onUpdate();
        }
    }

    void update(double dt) {
        ++updating;
        // During the loop start() fills `added`, so `tweens` keeps its size and `t` stays valid
        // through the callbacks.
        const std::size_t count = tweens.size();
        for (std::size_t i = 0; i < count; ++i) {
            Running& t = *tweens[i];
            if (!t.dead) {
                step(t, dt);
            }
        }
        --updating;
        compact();
    }

    // Ended tweens are freed here. A nested call returns early because an outer one still holds
    // references into the lists. Appending `added` behind the older tweens keeps the order of
    // starting.
    void compact() {
        if (updating > 0) {
            return;
        }
        std::erase_if(tweens, [](const auto& t) { return t->dead; });
        for (auto& t : added) {
            if (!t->dead) {
                tweens.push_back(std::move(t));
            }
        }
        added.clear();
    }

    void stop(Running& t, bool complete) {
        if (complete && t.target.isAlive()) {
            finish(t);
        }
        t.dead = true;
    }
};

bool TweenHandle::active() const {
    auto core = core_.lock();
    return core && core->find(id_) != nullptr;
}

void TweenHandle::kill(bool complete) {
    // The local shared pointer keeps the Core alive even if the completion call destroys the
    // tweener.
    auto core = core_.lock();
    if (!core) {
        return;
    }
    if (Running* t = core->find(id_)) {
        ++core->updating;
        core->stop(*t, complete);
        --core->updating;
        core->compact();
    }
}

Tweener::Tweener() : core_(std::make_shared<TweenHandle::Core>()) {}
Tweener::~Tweener() = default;

TweenHandle Tweener::start(Target target, Motion motion, Options options) {
    if (!motion.track) {
        motion.track = std::make_unique<IdleTrack>();
    }
    auto running = std::make_unique<Running>();
    running->id = core_->nextId++;
    running->target = std::move(target);
    running->motion = std::move(motion);
    running->options = std::move(options);
    TweenHandle handle(core_, running->id);
    // Taken before the pointer moves into a list; the object itself stays where it is.
    Running& t = *running;
    needStepIn(0.0);  // its first update comes with the next frame
    (core_->updating > 0 ? core_->added : core_->tweens).push_back(std::move(running));
    // Without a delay the first value shows at once, not a frame later. The raised count keeps `t`
    // from being freed by a callback that kills it.
    if (t.options.delay <= 0.0) {
        ++core_->updating;
        core_->ensureBegun(t);
        if (t.motion.duration <= 0.0) {
            core_->finish(t);
        } else {
            t.motion.track->apply(TweenHandle::Core::cycleProgress(t, 0, 0.0));
            // Time 0 is already applied, so a tween with a rate has nothing to do until its next
            // step.
            t.shown = 0.0;
        }
        --core_->updating;
        core_->compact();
    }
    return handle;
}

// The waiting time is carried by the motion, not by the delay, and the callback is the completion
// call: a plain kill() drops it, complete() makes it early.
TweenHandle Tweener::delayedCall(Target target, double seconds, std::function<void()> callback) {
    return start(
        std::move(target), wait(seconds),
        Options().withDelay(0.0).withEase(Ease::Linear).withCompletion(std::move(callback)));
}

void Tweener::update(double deltaSeconds) {
    // Time never runs backwards, and a NaN would stay in the elapsed time for good.
    if (deltaSeconds < 0.0 || std::isnan(deltaSeconds)) {
        deltaSeconds = 0.0;
    }
    core_->update(deltaSeconds);
}

int Tweener::kill(const void* targetKey, bool complete) {
    int stopped = 0;
    ++core_->updating;
    core_->forEachLive([&](Running& t) {
        if (t.target.key == targetKey) {
            core_->stop(t, complete);
            ++stopped;
        }
    });
    --core_->updating;
    core_->compact();
    return stopped;
}

void Tweener::killAll(bool complete) {
    ++core_->updating;
    core_->forEachLive([&](Running& t) { core_->stop(t, complete); });
    --core_->updating;
    core_->compact();
}

// Reading resets the value, so a second call with no update or start between returns infinity.
double Tweener::nextStep() {
    return std::exchange(nextStepDue, std::numeric_limits<double>::infinity());
}

int Tweener::running() const {
    int count = 0;
    core_->forEachLive([&](Running&) { ++count; });
    return count;
}

bool Tweener::isTweening(const void* targetKey) const {
    bool found = false;
    core_->forEachLive([&](Running& t) { found = found || t.target.key == targetKey; });
    return found;
}

}  // namespace quorva::tween
