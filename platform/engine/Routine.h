#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorva::engine {

class AsyncOperation;
class Component;

namespace detail {
class Scheduler;
struct RoutineState;
}  // namespace detail

// A routine: a coroutine started on a component with Component::startRoutine.
// It runs at once up to its first wait and then resumes in the frame loop.
//
//     Routine Spin::turn() {
//         co_await waitSeconds(0.1f);
//         co_await waitNextFrame();
//         co_await startRoutine(other());  // until the nested routine ends
//     }
class Routine {
  public:
    struct promise_type {
        detail::RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) {
            handle_.destroy();
        }
    }

  private:
    friend class detail::Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle release() noexcept {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    Handle handle_;
};

// Weak handle to a started routine. co_await on it waits until that routine
// ends (finishes or is stopped).
class RoutineHandle {
  public:
    RoutineHandle() = default;

    // True while the routine has not ended.
    bool running() const;
    // Ends the routine; does nothing when it has already ended.
    void stop();

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(Routine::Handle waiter);
    void await_resume() const noexcept {}

  private:
    friend class detail::Scheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    std::weak_ptr<detail::RoutineState> state_;
};

namespace detail {
enum class Wait { NextFrame, EndOfFrame, ScaledSeconds, RealSeconds };

struct TimedWait {
    Wait kind;
    float seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct ConditionWait {
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the routine phase of the next frame.
inline detail::TimedWait waitNextFrame() {
    return {detail::Wait::NextFrame, 0.0f};
}
// Resumes in the end-of-frame phase of this frame.
inline detail::TimedWait waitEndOfFrame() {
    return {detail::Wait::EndOfFrame, 0.0f};
}
// Resumes once this many scaled seconds have passed; 0 or less waits one frame.
inline detail::TimedWait waitSeconds(float seconds) {
    return {detail::Wait::ScaledSeconds, seconds};
}
// Like waitSeconds, in real time (the time scale does not apply).
inline detail::TimedWait waitRealSeconds(float seconds) {
    return {detail::Wait::RealSeconds, seconds};
}
// Resumes in the first routine phase in which the condition holds; does not
// wait at all when it holds already.
inline detail::ConditionWait waitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}
// Resumes once the operation reports done; the operation must outlive the wait.
detail::ConditionWait waitFor(const AsyncOperation& operation);

}  // namespace quorva::engine
