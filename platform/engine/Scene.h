#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IClock.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scheduler.h"

namespace quorva::engine {

// The world of scene objects and the frame loop. One frame() runs, in order:
//  1. the clock's beginFrame;
//  2. onStart of components waiting to start;
//  3. fixed steps: as many onFixedUpdate rounds as whole fixed steps of
//     scaled time have accumulated;
//  4. onStart of components added during the fixed steps;
//  5. onUpdate;
//  6. routines: next-frame waits, due scaled waits, due real-time waits,
//     conditions, then routines whose nested routine ended;
//  7. onLateUpdate;
//  8. end-of-frame waits;
//  9. deferred destruction: components, then objects (children first, with
//     onDisable and onDestroy), repeated until nothing is pending.
// Only started components that are enabled on active objects get updates.
class Scene {
  public:
    explicit Scene(IClock& clock);
    // Destroys every object, running their destroy hooks.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    IClock& clock() const { return clock_; }
    std::uint64_t frameCount() const { return frame_; }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A copy of source's tree (from this scene or a template) with copies of
    // its components; parent none makes it a root. Local placement is kept.
    // Inside the call: references are remapped, then onCreate runs parent
    // first, then onEnable; starts are queued children first.
    GameObject& instantiate(const GameObject& source, GameObject* parent = nullptr);

    // Destruction at the end of the frame; until then the object stays alive.
    // Destroying an object that is already pending does nothing.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Destruction within the call.
    void destroyImmediate(GameObject& object);
    void destroyImmediate(Component& component);

    // Depth-first search over the roots for an object of that name; objects
    // not active in the hierarchy only with includeInactive.
    GameObject* find(std::string_view name, bool includeInactive = false) const;
    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t index) const { return *roots_[index]; }

    void frame();
    // Delivers onApplicationQuit to every component.
    void quit();

    detail::Scheduler& scheduler() { return scheduler_; }

    // Asks for the next frame within `seconds` of real time from the start of this one (a
    // caret's next blink, a playing animation: 0). Asks last until the next frame begins.
    void wakeWithin(double seconds);
    // Whether a component asked, in the last frame, for a wake at some time.
    bool wakeAsked() const { return wake_ != std::numeric_limits<double>::infinity(); }
    // Real seconds from the start of the last frame the frame loop may wait before the next
    // one: 0 while a start is pending or a routine waits for a frame or a condition; else until
    // the earliest timed routine or wake asked for; infinity when nothing is due.
    double idleAfterFrameStart() const;
    // Whether the picture drawn last showed any of the object: a renderer answers once it is
    // set; until then, whether the object is active in the hierarchy.
    void setShownTest(std::function<bool(const GameObject&)> test) { shownTest_ = std::move(test); }
    bool shown(const GameObject& object) const;

  private:
    friend class GameObject;
    friend class Component;

    std::vector<std::unique_ptr<GameObject>>& roots() { return roots_; }
    static void setActivityFlags(GameObject& object, bool parentActive);
    void registerComponent(Component& component);
    void unregisterComponent(Component& component);
    // Brings onEnable/onDisable in line with the component's state.
    void refreshLive(Component& component);
    void created(Component& component);
    void activityChanged(const std::vector<Ref<GameObject>>& changed);
    std::unique_ptr<GameObject> copyTree(const GameObject& source, CloneMap& map,
                                         std::vector<Component*>& copies);
    void runStarts();
    // Frame hooks, as bits of emptyHooks_.
    static constexpr std::uint8_t kFixedUpdate = 1;
    static constexpr std::uint8_t kUpdate = 2;
    static constexpr std::uint8_t kLateUpdate = 4;
    void hookIsEmpty(const Component& component, std::uint8_t hook);
    template <class Hook>
    void forEachLive(std::uint8_t which, Hook hook);
    void runDestructions();
    void destroyTree(GameObject& object);
    void retire(Component& component);
    void compact();

    IClock& clock_;
    detail::Scheduler scheduler_;
    std::uint64_t frame_ = 0;
    double fixedAccumulator_ = 0.0;
    double wake_ = 0.0;  // the earliest wake asked for in this frame
    std::function<bool(const GameObject&)> shownTest_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // registration order; holes are none
    // Per slot of components_: the frame hooks the component left as the base's empty ones,
    // skipped without touching the component.
    std::vector<std::uint8_t> emptyHooks_;
    std::size_t holes_ = 0;
    int iterating_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
};

}  // namespace quorva::engine
