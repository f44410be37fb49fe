/*
 * Runs routines and keeps the suspended ones in queues according to what they wait for. start()
 * runs a routine up to its first wait; the wait calls one of the suspend methods, and resumeFrame
 * or resumeEndOfFrame later continues it through resume() and run(). Queue entries carry a weak
 * pointer and a token, and the token rises with each new wait and at the end, so stale entries are
 * recognised and dropped. Timed waits lie in heaps of raw pointers instead, and finish() takes
 * them out. frame_ has to advance before resumeFrame, or waits for the next frame stay queued.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/IClock.h"
#include "platform/log/Log.h"

namespace quorva::engine::detail {
namespace {

// Waits this short count as a wait for the next frame, and due times are
// compared with this tolerance, so steps like 5 x 0.1 s reach 0.5 s.
constexpr double kEpsilon = 1e-6;

}  // namespace

// Writes the slot back into the state, so remove() finds a wait without searching.
void TimedWaits::put(std::size_t slot, Item item) {
    item.state->timedSlot = slot;
    items_[slot] = item;
}

// Moves an item towards the front of a binary heap: from slot 5 the path is 2, then 0. Parents are
// shifted down and the item is written once, at the end.
void TimedWaits::up(std::size_t slot) {
    const Item item = items_[slot];
    while (slot > 0) {
        const std::size_t parent = (slot - 1) / 2;
        if (!before(item, items_[parent])) {
            break;
        }
        put(slot, items_[parent]);
        slot = parent;
    }
    put(slot, item);
}

void TimedWaits::down(std::size_t slot) {
    const Item item = items_[slot];
    const std::size_t n = items_.size();
    for (;;) {
        std::size_t child = 2 * slot + 1;
        if (child >= n) {
            break;
        }
        // The earlier of the two children moves up, otherwise it would end up below its later
        // sibling.
        if (child + 1 < n && before(items_[child + 1], items_[child])) {
            ++child;
        }
        if (!before(items_[child], item)) {
            break;
        }
        put(slot, items_[child]);
        slot = child;
    }
    put(slot, item);
}

void TimedWaits::push(Item item) {
    item.state->timedIn = this;
    items_.push_back(item);
    up(items_.size() - 1);
}

void TimedWaits::take(std::size_t slot) {
    items_[slot].state->timedIn = nullptr;
    const std::size_t last = items_.size() - 1;
    if (slot != last) {
        put(slot, items_[last]);
    }
    items_.pop_back();
    if (slot < items_.size()) {
        // The former last item comes from another branch and may belong higher or lower. In a heap
        // with dues 1, 10, 2, 11, 12, 3, 4, taking slot 3 puts 4 below 10, so it has to rise to
        // slot 1.
        up(slot);
        down(items_[slot].state->timedSlot);
    }
    // A wave of stopped routines gives its room back.
    if (items_.capacity() > 1024 && items_.size() < items_.capacity() / 4) {
        items_.shrink_to_fit();
    }
}

RoutineState& TimedWaits::pop() {
    RoutineState& state = *items_.front().state;
    take(0);
    return state;
}

void TimedWaits::remove(RoutineState& state) {
    if (state.timedIn == this) {
        take(state.timedSlot);
    }
}

RoutineHandle Scheduler::start(Component& host, Routine routine, std::string name) {
    auto state = std::make_shared<RoutineState>();
    state->frame = routine.release();
    state->frame.promise().state = state.get();
    state->host = &host;
    state->scheduler = this;
    state->name = std::move(name);
    // The host's list keeps the state alive while the routine waits. It is filled before run(),
    // because the routine may end in its first slice and finish() then removes it.
    host.routines_.push_back(state);
    ++active_;
    run(state);
    return RoutineHandle(state);
}

void Scheduler::run(const std::shared_ptr<RoutineState>& state) {
    // Marks the slice in which the frame must not be destroyed; stop() only leaves a request
    // meanwhile, which is met below once resume returns.
    state->running = true;
    state->frame.resume();
    state->running = false;
    if (state->frame.done() || state->stopRequested) {
        finish(state);
    }
}

void Scheduler::stop(const std::shared_ptr<RoutineState>& state) {
    if (state->done) {
        return;
    }
    if (state->running) {
        state->stopRequested = true;  // ends when its current slice returns
        return;
    }
    finish(state);
}

// Taken by value, since erasing the state from the host's list may drop the last other owner.
void Scheduler::finish(std::shared_ptr<RoutineState> state) {
    if (state->done) {
        return;
    }
    state->done = true;
    // Entries still queued for this routine no longer match and are ignored.
    ++state->token;
    state->condition = nullptr;
    // The heap holds a raw pointer, so the wait has to go before the state can be freed.
    if (state->timedIn != nullptr) {
        state->timedIn->remove(*state);
    }
    if (state->host != nullptr) {
        std::erase(state->host->routines_, state);
        state->host = nullptr;
    }
    --active_;
    if (state->frame) {
        Routine::Handle frame = state->frame;
        // Cleared before destroy, which runs the destructors of the coroutine's locals; if they
        // call stop(), done is already set.
        state->frame = nullptr;
        frame.destroy();
    }
    for (const auto& waiter : state->waiters) {
        // Waiters are queued, not resumed here. They continue in this frame if resumeFrame has yet
        // to drain ready_, otherwise in the next.
        ready_.push_back({waiter.state, waiter.token});
    }
    state->waiters.clear();
}

Scheduler::Entry Scheduler::entryFor(RoutineState& state) {
    // If a wait was queued with token 3 and the routine waits again with 4, the old entry can no
    // longer wake it.
    ++state.token;
    return {state.weak_from_this(), state.token};
}

void Scheduler::suspend(RoutineState& state, Wait kind, float seconds) {
    const Entry entry = entryFor(state);
    // A wait of 0 would be due at once, and a routine repeating it would keep resumeDue looping
    // within one frame.
    if ((kind == Wait::ScaledSeconds || kind == Wait::RealSeconds) && seconds <= kEpsilon) {
        kind = Wait::NextFrame;
    }
    switch (kind) {
        case Wait::NextFrame:
            nextFrame_.push_back({entry, frame_});
            break;
        case Wait::EndOfFrame:
            endOfFrame_.push_back(entry);
            break;
        case Wait::ScaledSeconds:
            scaled_.push({clock_.time() + seconds, order_++, &state});
            break;
        case Wait::RealSeconds:
            real_.push({clock_.unscaledTime() + seconds, order_++, &state});
            break;
    }
}

void Scheduler::suspendOnCondition(RoutineState& state, std::function<bool()> condition) {
    const Entry entry = entryFor(state);
    state.condition = std::move(condition);
    conditions_.push_back({entry, frame_});
}

void Scheduler::suspendOnRoutine(RoutineState& state, RoutineState& awaited) {
    const Entry entry = entryFor(state);
    awaited.waiters.push_back({entry.state, entry.token});
}

void Scheduler::resume(const Entry& entry) {
    std::shared_ptr<RoutineState> state = entry.state.lock();
    // A weak pointer that has expired, an ended routine or an old token makes the entry void, so
    // duplicates do no harm.
    if (!state || state->done || state->running || state->token != entry.token) {
        return;
    }
    state->condition = nullptr;
    run(state);
}

void Scheduler::resumeDue(TimedWaits& waits, double now) {
    while (!waits.empty() && waits.nextDue() <= now + kEpsilon) {
        RoutineState& state = waits.pop();
        resume({state.weak_from_this(), state.token});
    }
}

void Scheduler::pollConditions() {
    // Kept in place: waits that stay are moved down over the ones that
    // resumed; waits added meanwhile land after `count` and stay for the
    // next frame.
    const std::size_t count = conditions_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        FrameEntry w = std::move(conditions_[i]);
        std::shared_ptr<RoutineState> state = w.entry.state.lock();
        if (!state || state->done || state->token != w.entry.token) {
            continue;
        }
        bool holds = false;
        // A wait made in this frame isn't polled until the next one; waitUntil has already tested
        // the condition before suspending.
        if (w.frame < frame_ && state->condition) {
            try {
                holds = state->condition();
            } catch (const std::exception& e) {
                log::error(std::string("Routine :: wait condition failed, routine stopped: ") +
                           e.what());
                stop(state);
                continue;
            }
        }
        if (holds) {
            resume(w.entry);
        } else {
            conditions_[kept++] = std::move(w);
        }
    }
    // With 4 waits of which 2 resumed, and 1 added meanwhile, slots 2 and 3 are erased and the new
    // wait moves to slot 2.
    conditions_.erase(conditions_.begin() + static_cast<std::ptrdiff_t>(kept),
                      conditions_.begin() + static_cast<std::ptrdiff_t>(count));
}

void Scheduler::resumeFrame() {
    // Next-frame waits, in place like the conditions below.
    const std::size_t count = nextFrame_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        FrameEntry w = std::move(nextFrame_[i]);
        // A routine started earlier in this frame, for example from onUpdate, carries the current
        // frame number and stays queued.
        if (w.frame < frame_) {
            resume(w.entry);
        } else {
            nextFrame_[kept++] = std::move(w);
        }
    }
    nextFrame_.erase(nextFrame_.begin() + static_cast<std::ptrdiff_t>(kept),
                     nextFrame_.begin() + static_cast<std::ptrdiff_t>(count));

    resumeDue(scaled_, clock_.time());
    resumeDue(real_, clock_.unscaledTime());
    pollConditions();

    // Repeats because an ending routine may release another: if A waits for B and B for C, the end
    // of C can let B and then A finish in the same frame.
    while (!ready_.empty()) {
        resumeBatch(ready_);
    }
}

double Scheduler::dueAfterFrameStart() const {
    if (!nextFrame_.empty() || !endOfFrame_.empty() || !conditions_.empty() || !ready_.empty()) {
        return 0.0;
    }
    double due = std::numeric_limits<double>::infinity();
    if (!real_.empty()) {
        due = real_.nextDue() - clock_.unscaledTime();
    }
    // Scaled time is converted to real time: 1 second left at a scale of 0.5 takes 2 real seconds.
    // At scale 0 these waits never come due and are left out.
    if (!scaled_.empty() && clock_.timeScale() > 0) {
        due = std::min(due, (scaled_.nextDue() - clock_.time()) / clock_.timeScale());
    }
    return std::max(0.0, due);
}

void Scheduler::resumeEndOfFrame() {
    // Runs one batch only, so a routine that waits for the end of frame again continues in the
    // next frame.
    resumeBatch(endOfFrame_);
}

void Scheduler::resumeBatch(std::vector<Entry>& queue) {
    // The two buffers trade places, so a frame allocates nothing once both have grown;
    // routines resumed here queue into the emptied one.
    std::vector<Entry> batch = std::move(spare_);
    batch.clear();
    batch.swap(queue);
    for (const auto& e : batch) {
        resume(e);
    }
    batch.clear();
    spare_ = std::move(batch);
}

}  // namespace quorva::engine::detail
