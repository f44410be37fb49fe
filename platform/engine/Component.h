#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace quorva::engine {

class CloneMap;
class GameObject;
class Scene;

namespace detail {
class Scheduler;
struct RoutineState;
}  // namespace detail

// Behaviour attached to a scene object. Hooks (all optional):
// - onCreate: inside addComponent / Scene::instantiate, synchronously;
// - onEnable / onDisable: when the component becomes, or stops being,
//   enabled on an object active in the hierarchy (onDisable also before
//   onDestroy);
// - onStart: once, before the first fixed or frame update after creation;
// - onFixedUpdate, onUpdate, onLateUpdate: each frame while enabled and active;
// - onDestroy: when the destruction completes; onApplicationQuit: Scene::quit.
// Routines started on a component end when its object is destroyed or hidden.
class Component : public Trackable {
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *object_; }
    // The scene the object lives in; none for a template object.
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Changes whenever any component's enabled flag changes.
    static std::uint64_t enabledVersion();

    template <class T>
    T* getComponent() const;

    // Starts a routine hosted here; it runs at once up to its first wait.
    // Refused (logged, empty handle) when the object is not active or not in
    // a scene.
    RoutineHandle startRoutine(Routine routine);
    // A named routine, for stopRoutines(name).
    RoutineHandle startRoutine(std::string name, Routine routine);
    void stopRoutine(RoutineHandle& handle) { handle.stop(); }
    // Stops every running routine of that name started here.
    void stopRoutines(std::string_view name);
    void stopAllRoutines();
    // Calls fn once after delay scaled seconds (at once for 0), as a routine.
    RoutineHandle invoke(std::function<void()> fn, float delay);
    // Calls fn after delay (at once for 0), then every interval scaled seconds.
    RoutineHandle invokeRepeating(std::function<void()> fn, float delay, float interval);

    // Copy of this component for Scene::instantiate, not yet attached; none
    // when the component cannot be copied (the copy then lacks it).
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    // Called on every copy once the whole tree is copied, before onCreate.
    virtual void remapReferences(const CloneMap& map) { (void)map; }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    // Not overridden, these tell the scene to call them on this component no more.
    virtual void onFixedUpdate();
    virtual void onUpdate();
    virtual void onLateUpdate();
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}

  protected:
    // Copies the enabled flag only; the copy is detached.
    Component(const Component& other) : Trackable(other), enabled_(other.enabled_) {}

  private:
    friend class GameObject;
    friend class Scene;
    friend class detail::Scheduler;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;  // onEnable delivered, onDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
    bool retired_ = false;  // onDestroy delivered
    std::size_t slot_ = 0;  // index in the scene's component list
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

// The copy of component for a clone, made by its copy constructor with its
// NotCopied members starting afresh.
template <class Derived>
std::unique_ptr<Component> cloneByCopy(const Derived& component) {
    const CloneCopy marking;
    return std::make_unique<Derived>(component);
}

// Base that gives a component a clone() through its copy constructor.
template <class Derived>
class Cloneable : public Component {
  public:
    std::unique_ptr<Component> clone() const override {
        return cloneByCopy(static_cast<const Derived&>(*this));
    }
};

}  // namespace quorva::engine

#include "platform/engine/GameObject.h"

template <class T>
T* quorva::engine::Component::getComponent() const {
    return object_->getComponent<T>();
}
