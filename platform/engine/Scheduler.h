#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

namespace quorva::engine {

class IClock;

namespace detail {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    struct Waiter {
        std::weak_ptr<RoutineState> state;
        std::uint32_t token;
    };

    Routine::Handle frame;
    Component* host = nullptr;
    Scheduler* scheduler = nullptr;
    std::string name;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
    // Bumped at every suspension and at the end; queue entries carrying an
    // older value are stale.
    std::uint32_t token = 0;
    std::function<bool()> condition;
    std::vector<Waiter> waiters;

    ~RoutineState() {
        if (frame) {
            frame.destroy();
        }
    }
};

// Runs the routines of one scene. Timed waits sit in two heaps (scaled and
// real time), so a frame costs nothing for routines that are not due.
class Scheduler {
  public:
    explicit Scheduler(IClock& clock) : clock_(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle start(Component& host, Routine routine, std::string name);
    void stop(const std::shared_ptr<RoutineState>& state);

    // The routine phase: next-frame waits, due scaled then real timed waits,
    // conditions, then routines whose nested routine ended.
    void beginFrame(std::uint64_t frame) { frame_ = frame; }
    void resumeFrame();
    void resumeEndOfFrame();

    // Called from the awaitables while their routine is suspending.
    void suspend(RoutineState& state, Wait kind, float seconds);
    void suspendOnCondition(RoutineState& state, std::function<bool()> condition);
    void suspendOnRoutine(RoutineState& state, RoutineState& awaited);

    std::size_t activeCount() const { return active_; }

  private:
    struct Entry {
        std::weak_ptr<RoutineState> state;
        std::uint32_t token;
    };
    struct FrameEntry {
        Entry entry;
        std::uint64_t frame;
    };
    struct TimedEntry {
        double due;
        std::uint64_t order;
        Entry entry;
        bool operator>(const TimedEntry& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };
    using Heap = std::priority_queue<TimedEntry, std::vector<TimedEntry>, std::greater<>>;

    Entry entryFor(RoutineState& state);
    void run(const std::shared_ptr<RoutineState>& state);
    void resume(const Entry& entry);
    void finish(std::shared_ptr<RoutineState> state);
    void resumeDue(Heap& heap, double now);

    IClock& clock_;
    std::uint64_t frame_ = 0;
    std::uint64_t order_ = 0;
    std::size_t active_ = 0;
    std::vector<FrameEntry> nextFrame_;
    std::vector<Entry> endOfFrame_;
    std::vector<FrameEntry> conditions_;
    std::vector<Entry> ready_;
    Heap scaled_;
    Heap real_;
};

}  // namespace detail
}  // namespace quorva::engine
