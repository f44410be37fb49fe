/*
 * Ties a component to its scene and to the routines it hosts. Changes of the enabled flag and
 * empty frame hooks are passed to the scene that holds the object, and new routines go to that
 * scene's scheduler, while the stop methods walk routines_. Without a scene the flag still
 * changes, but no routine starts.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::engine {
namespace {

std::uint64_t gEnabled = 0;

// Takes fn by value because the coroutine can outlive the call that made it; with no delay nothing
// is awaited and fn runs inside startRoutine().
Routine delayedCall(std::function<void()> fn, float delay) {
    if (delay > 0.0f) {
        co_await waitSeconds(delay);
    }
    fn();
}

Routine repeatingCall(std::function<void()> fn, float delay, float interval) {
    if (delay > 0.0f) {
        co_await waitSeconds(delay);
    }
    // With delay 1 and interval 2, fn runs after about 1, 3 and 5 seconds.
    for (;;) {
        fn();
        co_await waitSeconds(interval);
    }
}

}  // namespace

Component::~Component() {
    stopAllRoutines();
    if (Scene* owner = scene()) {
        owner->unregisterComponent(*this);
    }
}

Scene* Component::scene() const {
    return object_ != nullptr ? object_->scene() : nullptr;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    ++gEnabled;
    if (Scene* owner = scene()) {
        owner->refreshLive(*this);
    }
}

// An override that calls this base version would report its own hook as empty.
void Component::onFixedUpdate() {
    if (Scene* owner = scene()) {
        owner->hookIsEmpty(*this, Scene::kFixedUpdate);
    }
}

void Component::onUpdate() {
    if (Scene* owner = scene()) {
        owner->hookIsEmpty(*this, Scene::kUpdate);
    }
}

void Component::onLateUpdate() {
    if (Scene* owner = scene()) {
        owner->hookIsEmpty(*this, Scene::kLateUpdate);
    }
}

std::uint64_t Component::enabledVersion() {
    return gEnabled;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ != nullptr && object_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    return startRoutine(std::string(), std::move(routine));
}

RoutineHandle Component::startRoutine(std::string name, Routine routine) {
    Scene* owner = scene();
    // A null owner also covers a null object_, so object_ can be read after that test.
    if (owner == nullptr || retired_ || !object_->activeInHierarchy()) {
        log::warning("Component::startRoutine :: refused, the object is not active: " +
                     (object_ != nullptr ? object_->name() : std::string()) + " " + name);
        return {};
    }
    return owner->scheduler().start(*this, std::move(routine), std::move(name));
}

void Component::stopRoutines(std::string_view name) {
    // Works on a copy, so a stop that removes its state from routines_ cannot upset the loop.
    const auto running = routines_;
    for (const auto& state : running) {
        if (state->name == name) {
            state->scheduler->stop(state);
        }
    }
}

void Component::stopAllRoutines() {
    const auto running = routines_;
    for (const auto& state : running) {
        state->scheduler->stop(state);
    }
}

RoutineHandle Component::invoke(std::function<void()> fn, float delay) {
    return startRoutine(delayedCall(std::move(fn), delay));
}

RoutineHandle Component::invokeRepeating(std::function<void()> fn, float delay, float interval) {
    return startRoutine(repeatingCall(std::move(fn), delay, interval));
}

}  // namespace quorva::engine
