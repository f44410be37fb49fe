#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

namespace quorva::engine {

class IClock;

namespace detail {

struct RoutineState;
class TimedWaits;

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
    // The timed wait it sits in, and where; a stop takes it out at once.
    TimedWaits* timedIn = nullptr;
    std::size_t timedSlot = 0;

    ~RoutineState() {
        if (frame) {
            frame.destroy();
        }
    }
};

// Routines in timed waits, earliest due first (ties in the order they began
// waiting). Each routine knows its slot, so it can leave before it is due.
class TimedWaits {
  public:
    struct Item {
        double due;
        std::uint64_t order;
        RoutineState* state;  // in the heap only while it waits
    };

    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    double nextDue() const { return items_.front().due; }
    void push(Item item);
    // Takes the earliest one out.
    RoutineState& pop();
    void remove(RoutineState& state);

  private:
    static bool before(const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    }
    void put(std::size_t slot, Item item);
    void up(std::size_t slot);
    void down(std::size_t slot);
    void take(std::size_t slot);

    std::vector<Item> items_;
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
    // Routines sitting in a timed wait.
    std::size_t timedWaitCount() const { return scaled_.size() + real_.size(); }
    // Routines waiting for the next frame (a stopped one may still count).
    std::size_t nextFrameWaitCount() const { return nextFrame_.size(); }
    // Real seconds from the start of the frame until a routine is due: 0 while one waits for a
    // frame, the end of a frame or a condition; infinity when none waits (scaled waits never
    // come due at a time scale of 0).
    double dueAfterFrameStart() const;

  private:
    struct Entry {
        std::weak_ptr<RoutineState> state;
        std::uint32_t token;
    };
    struct FrameEntry {
        Entry entry;
        std::uint64_t frame;
    };
    Entry entryFor(RoutineState& state);
    void run(const std::shared_ptr<RoutineState>& state);
    void resume(const Entry& entry);
    void finish(std::shared_ptr<RoutineState> state);
    void resumeDue(TimedWaits& waits, double now);
    void pollConditions();
    void resumeBatch(std::vector<Entry>& queue);

    IClock& clock_;
    std::uint64_t frame_ = 0;
    std::uint64_t order_ = 0;
    std::size_t active_ = 0;
    std::vector<FrameEntry> nextFrame_;
    std::vector<Entry> endOfFrame_;
    std::vector<FrameEntry> conditions_;
    std::vector<Entry> ready_;
    std::vector<Entry> spare_;  // resumeBatch's buffer between calls
    TimedWaits scaled_;
    TimedWaits real_;
};

}  // namespace detail
}  // namespace quorva::engine
