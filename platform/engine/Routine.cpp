/*
 * Connects coroutines to the scheduler: each await hands over the waiting routine's state with a
 * delay, a condition or another routine to wait for. Handles lock their state on each use, so
 * stopping a routine whose state is gone does nothing.
 */
#include "platform/engine/Routine.h"

#include <exception>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scheduler.h"
#include "platform/log/Log.h"

namespace quorva::engine {

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrows the current exception so the handlers can tell its type; it ends here in the
        // log and never reaches whoever resumed the routine.
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("Routine :: ended by an exception: ") + e.what());
    } catch (...) {
        log::error("Routine :: ended by an unknown exception");
    }
}

bool RoutineHandle::running() const {
    const auto state = state_.lock();
    return state && !state->done;
}

void RoutineHandle::stop() {
    if (const auto state = state_.lock()) {
        state->scheduler->stop(state);
    }
}

void RoutineHandle::await_suspend(Routine::Handle waiter) {
    detail::RoutineState* self = waiter.promise().state;
    const auto target = state_.lock();
    self->scheduler->suspendOnRoutine(*self, *target);
}

namespace detail {

void TimedWait::await_suspend(Routine::Handle routine) const {
    RoutineState* state = routine.promise().state;
    state->scheduler->suspend(*state, kind, seconds);
}

void ConditionWait::await_suspend(Routine::Handle routine) {
    RoutineState* state = routine.promise().state;
    state->scheduler->suspendOnCondition(*state, std::move(condition));
}

}  // namespace detail

detail::ConditionWait waitFor(const AsyncOperation& operation) {
    // Captures by reference, so the operation must outlive the wait.
    return {[&operation] { return operation.isDone(); }};
}

}  // namespace quorva::engine
