#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <exception>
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

RoutineHandle Scheduler::start(Component& host, Routine routine, std::string name) {
    auto state = std::make_shared<RoutineState>();
    state->frame = routine.release();
    state->frame.promise().state = state.get();
    state->host = &host;
    state->scheduler = this;
    state->name = std::move(name);
    host.routines_.push_back(state);
    ++active_;
    run(state);
    return RoutineHandle(state);
}

void Scheduler::run(const std::shared_ptr<RoutineState>& state) {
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

void Scheduler::finish(std::shared_ptr<RoutineState> state) {
    if (state->done) {
        return;
    }
    state->done = true;
    ++state->token;
    state->condition = nullptr;
    if (state->host != nullptr) {
        std::erase(state->host->routines_, state);
        state->host = nullptr;
    }
    --active_;
    if (state->frame) {
        Routine::Handle frame = state->frame;
        state->frame = nullptr;
        frame.destroy();
    }
    for (const auto& waiter : state->waiters) {
        ready_.push_back({waiter.state, waiter.token});
    }
    state->waiters.clear();
}

Scheduler::Entry Scheduler::entryFor(RoutineState& state) {
    ++state.token;
    return {state.weak_from_this(), state.token};
}

void Scheduler::suspend(RoutineState& state, Wait kind, float seconds) {
    const Entry entry = entryFor(state);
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
            scaled_.push({clock_.time() + seconds, order_++, entry});
            break;
        case Wait::RealSeconds:
            real_.push({clock_.unscaledTime() + seconds, order_++, entry});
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
    if (!state || state->done || state->running || state->token != entry.token) {
        return;
    }
    state->condition = nullptr;
    run(state);
}

void Scheduler::resumeDue(Heap& heap, double now) {
    while (!heap.empty() && heap.top().due <= now + kEpsilon) {
        const Entry entry = heap.top().entry;
        heap.pop();
        resume(entry);
    }
}

void Scheduler::resumeFrame() {
    std::vector<FrameEntry> waiting;
    waiting.swap(nextFrame_);
    for (const auto& w : waiting) {
        if (w.frame < frame_) {
            resume(w.entry);
        } else {
            nextFrame_.push_back(w);
        }
    }

    resumeDue(scaled_, clock_.time());
    resumeDue(real_, clock_.unscaledTime());

    std::vector<FrameEntry> polled;
    polled.swap(conditions_);
    std::vector<FrameEntry> kept;
    for (const auto& w : polled) {
        std::shared_ptr<RoutineState> state = w.entry.state.lock();
        if (!state || state->done || state->token != w.entry.token) {
            continue;
        }
        if (w.frame >= frame_ || !state->condition) {
            kept.push_back(w);
            continue;
        }
        bool holds = false;
        try {
            holds = state->condition();
        } catch (const std::exception& e) {
            log::error(std::string("Routine :: wait condition failed, routine stopped: ") +
                       e.what());
            stop(state);
            continue;
        }
        if (holds) {
            resume(w.entry);
        } else {
            kept.push_back(w);
        }
    }
    kept.insert(kept.end(), conditions_.begin(), conditions_.end());
    conditions_.swap(kept);

    while (!ready_.empty()) {
        std::vector<Entry> batch;
        batch.swap(ready_);
        for (const auto& e : batch) {
            resume(e);
        }
    }
}

void Scheduler::resumeEndOfFrame() {
    std::vector<Entry> batch;
    batch.swap(endOfFrame_);
    for (const auto& e : batch) {
        resume(e);
    }
}

}  // namespace quorva::engine::detail
