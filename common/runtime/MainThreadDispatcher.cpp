/*
 * Carries work from any thread to the engine's update call through one static queue. Enqueue
 * appends under a mutex, and onUpdate of the registered instance takes the whole batch and runs it
 * in order. The queue does not belong to the instance, so work enqueued while no dispatcher is
 * live waits for the next one.
 */
#include "common/runtime/MainThreadDispatcher.h"

#include <memory>
#include <mutex>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::common {

MainThreadDispatcher* MainThreadDispatcher::_instance = nullptr;

namespace {

// Guards the queue: Enqueue may come from any thread.
std::mutex& queueLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

std::deque<MainThreadDispatcher::Action>& MainThreadDispatcher::queue() {
    static std::deque<Action> executionQueue;
    return executionQueue;
}

MainThreadDispatcher* MainThreadDispatcher::Instance() {
    if (_instance == nullptr) {
        log::error(
            "MainThreadDispatcher::Instance the MainThreadDispatcher object is missing; add it "
            "to the scene");
    }
    return _instance;
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    // The routine is move-only; the action holds it until it runs.
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    // std::function needs a copyable target, hence the shared pointer in the capture. The
    // dispatcher is looked up when the action runs, not when it is queued.
    Enqueue([held] {
        if (MainThreadDispatcher* dispatcher = Instance()) {
            dispatcher->startRoutine(std::move(*held));
        }
    });
}

void MainThreadDispatcher::Enqueue(Action action) {
    const std::lock_guard guard(queueLock());
    queue().push_back(std::move(action));
}

void MainThreadDispatcher::onCreate() {
    if (_instance == nullptr) {
        _instance = this;
        return;
    }
    if (engine::Scene* owner = scene()) {
        owner->destroy(gameObject());
    }
}

void MainThreadDispatcher::onUpdate() {
    if (_instance != this) {
        return;
    }
    std::deque<Action> due;
    {
        const std::lock_guard guard(queueLock());
        // Swapping with an empty deque keeps the lock short. Running actions under it would make a
        // nested Enqueue lock the same non-recursive mutex twice.
        due.swap(queue());
    }
    for (Action& action : due) {
        if (action) {
            action();
        }
    }
}

void MainThreadDispatcher::onDestroy() {
    // A surplus instance being destroyed must not unregister the live one.
    if (_instance == this) {
        _instance = nullptr;
    }
}

}  // namespace quorva::common
