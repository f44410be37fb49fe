#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace quorva::engine {

class Component;
class Scene;

// A scene object: name, active flag, transform, ordered children and
// components. Objects are made by Scene::createObject, createChild or
// Scene::instantiate and owned by their parent (or the scene for roots).
// A template object (makeTemplate) belongs to no scene: its components are
// stored but get no hooks until a copy is instantiated into a scene.
class GameObject final : public Trackable {
    struct Key {};

  public:
    GameObject(Key, Scene* scene, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    static std::unique_ptr<GameObject> makeTemplate(std::string name);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Scene* scene() const { return scene_; }
    // True from a deferred destroy until the destruction completes.
    bool isDestroying() const { return destroyPending_; }

    // --- hierarchy
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    // The child at index in sibling order (last drawn on top); none when out of range.
    GameObject* child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    GameObject& createChild(std::string name);
    // Attaches under parent (none: a root). With keepWorldPlacement the world
    // position, rotation and scale stay; without, the local values stay.
    // Refused for a parent in another scene or inside this object's own tree.
    void setParent(GameObject* parent, bool keepWorldPlacement = true);
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isDescendantOf(const GameObject& ancestor) const;
    // First direct child with that name.
    GameObject* findChild(std::string_view name) const;
    // Depth-first pre-order search, this object first, inactive ones included.
    GameObject* findDescendant(std::string_view name);

    // --- activity
    bool activeSelf() const { return activeSelf_; }
    // True when this object and all its ancestors are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // --- transform
    // World values are kept per object and computed again, from the parent's, only after this
    // object or an ancestor moved, turned, scaled or changed parents. A setter given the value
    // already there changes nothing.
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 position);
    Vector3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vector3 degrees);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& rotation) { setLocalEulerAngles(rotation.toEuler()); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 scale);

    Vector3 position() const { return world().position; }
    void setPosition(Vector3 position);
    Quaternion rotation() const { return world().rotation; }
    void setRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().toEuler(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::fromEuler(degrees)); }
    // World scale as the product of the scales up the hierarchy.
    Vector3 lossyScale() const { return world().scale; }
    // A local point (already scaled by lossyScale) turned by the world rotation; no rotation
    // work when nothing up the hierarchy is turned.
    Vector3 rotated(Vector3 scaled) const;
    // Changes whenever the world placement was computed again; equal numbers, same placement.
    std::uint64_t worldVersion() const { return world().version; }
    // World placements computed so far, by every object (for tests and measurements).
    static std::uint64_t worldComputations();
    // Changes whenever any object gains or loses a parent, a child or a component, or children
    // change order.
    static std::uint64_t structureVersion();
    // Changes whenever any object's local position, rotation or scale changes.
    static std::uint64_t placementVersion();
    // Changes whenever any object's own active flag changes.
    static std::uint64_t activityVersion();

    // --- components
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }
    Component& addComponent(std::unique_ptr<Component> component) {
        Component& added = *component;
        attach(std::move(component));
        return added;
    }
    std::size_t componentCount() const { return components_.size(); }
    Component& component(std::size_t index) const { return *components_[index]; }

    // First component that is a T (class or interface) on this object. The answer, a miss
    // included, is kept per type until a component is added or removed here.
    template <class T>
    T* getComponent() const {
        const void* key = &kTypeKey<T>;
        for (const Lookup& l : lookups_) {
            if (l.type == key) {
                return static_cast<T*>(l.found);
            }
        }
        T* found = nullptr;
        for (const auto& c : components_) {
            if ((found = dynamic_cast<T*>(c.get())) != nullptr) {
                break;
            }
        }
        lookups_.push_back({key, found});
        return found;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        if (getComponent<T>() == nullptr) {
            return found;  // the kept lookup answers for objects with no T at all
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
        return found;
    }
    // The first T here, else a new T made from args.
    template <class T, class... Args>
    T& getOrAddComponent(Args&&... args) {
        if (T* found = getComponent<T>()) {
            return *found;
        }
        return addComponent<T>(std::forward<Args>(args)...);
    }
    // First T on this object or its descendants, depth-first pre-order, this
    // object first; objects not active in the hierarchy are skipped unless
    // includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* found = getComponent<T>()) {
            return found;
        }
        for (const auto& c : children_) {
            if (T* found = c->getComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

  private:
    friend class Scene;
    friend class Component;

    template <class T>
    static constexpr char kTypeKey = 0;
    struct Lookup {
        const void* type;  // &kTypeKey<T>
        void* found;       // the T, none for a miss
    };

    void attach(std::unique_ptr<Component> component);
    // Every change to components_ goes through these two, which drop the kept lookups.
    void appendComponent(std::unique_ptr<Component> component);
    std::unique_ptr<Component> removeComponent(const Component& component);
    std::unique_ptr<GameObject> detach();
    void adopt(std::unique_ptr<GameObject> child, std::size_t index);
    std::vector<std::unique_ptr<GameObject>>& siblings();
    void applyActivity();
    void collectActivity(bool parentActive, std::vector<Ref<GameObject>>& changed);

    struct World {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::one();
        bool turned = false;  // rotation is not the identity
        std::uint64_t version = 0;
    };
    const World& world() const { return worldDirty_ ? computeWorld() : world_; }
    const World& computeWorld() const;
    // Marks this object's world placement and its subtree's stale. A stale object's
    // descendants are all stale, so the walk stops at one.
    void moved();
    static void restructured();

    Scene* scene_ = nullptr;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Quaternion localRotation_;  // from localEuler_
    Vector3 localScale_ = Vector3::one();
    mutable World world_;
    mutable bool worldDirty_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool dying_ = false;  // destroy hooks running
};

}  // namespace quorva::engine

#include "platform/engine/Component.h"
