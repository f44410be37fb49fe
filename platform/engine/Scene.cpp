/*
 * Owns a tree of game objects and drives their components through creation, start, updates and
 * destruction. Objects belong to roots_ or to a parent, while components_ is a flat list of raw
 * pointers that the update loops walk, each component knowing its index as slot_. Hooks are user
 * code that may create or destroy objects, so the methods work on copied lists of Ref and test a
 * Ref again after a hook. Starts and destructions are queued and handled at set points of frame().
 * Index loops over components_ rely on compact() leaving the slots alone while iterating_ is above
 * zero.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <unordered_map>

#include "platform/log/Log.h"

namespace quorva::engine {
namespace {

// Rounding may leave the accumulator just under a whole step. With a step of 0.02, a sum of
// 0.0199999996 still counts as one step, and the tiny negative rest carries over, so no time is
// gained.
constexpr double kTimeEpsilon = 1e-6;

// Runs one hook; an exception stops at the hook and is logged.
template <class Fn>
void guarded(const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::error(std::string("Scene::") + hook + " :: " + e.what());
    } catch (...) {
        log::error(std::string("Scene::") + hook + " :: unknown exception");
    }
}

// Children come before their parent: a root R with children A and B gives A, B, R.
void collectPostOrder(GameObject& object, std::vector<Ref<GameObject>>& out) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        collectPostOrder(*object.child(i), out);
    }
    out.emplace_back(object);
}

void collectComponents(const GameObject& object, std::vector<Ref<Component>>& out) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        out.emplace_back(object.component(i));
    }
}

// The object is tested before its children, so the first match in depth-first order wins. An
// inactive object ends the search of its whole subtree, because setActivityFlags makes everything
// below it inactive too.
GameObject* findIn(GameObject& object, std::string_view name, bool includeInactive) {
    if (!includeInactive && !object.activeInHierarchy()) {
        return nullptr;
    }
    if (object.name() == name) {
        return &object;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (GameObject* found = findIn(*object.child(i), name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// An object is active only if its own switch and those of its ancestors are on. Under an inactive
// parent, a child with activeSelf_ true still gets false, and passes false on to its own children.
void Scene::setActivityFlags(GameObject& object, bool parentActive) {
    object.activeInHierarchy_ = object.activeSelf_ && parentActive;
    for (const auto& c : object.children_) {
        setActivityFlags(*c, object.activeInHierarchy_);
    }
}

Scene::Scene(IClock& clock) : clock_(clock), scheduler_(clock) {}

Scene::~Scene() {
    // The loop relies on destroyTree taking the front root out of roots_. Testing the list afresh
    // also catches roots that a destroy hook creates meanwhile.
    while (!roots_.empty()) {
        destroyTree(*roots_.front());
    }
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    // A foreign parent is logged and dropped, so the caller still gets a usable object, but as a
    // root.
    if (parent != nullptr && parent->scene_ != this) {
        log::error("Scene::createObject :: parent is not in this scene: " + parent->name());
        parent = nullptr;
    }
    auto created = std::make_unique<GameObject>(GameObject::Key{}, this, std::move(name));
    GameObject& object = *created;
    if (parent != nullptr) {
        parent->adopt(std::move(created), parent->children_.size());
        object.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(std::move(created));
    }
    return object;
}

// Copies depth first and records source and copy pairs in the map. activeInHierarchy_ is not
// copied, since it depends on the new parent; instantiate sets it afterwards. The pointers in
// copies don't own anything: the new tree does. They are listed parent first, which gives the
// onCreate order.
std::unique_ptr<GameObject> Scene::copyTree(const GameObject& source, CloneMap& map,
                                            std::vector<Component*>& copies) {
    auto copy = std::make_unique<GameObject>(GameObject::Key{}, this, source.name_);
    copy->localPosition_ = source.localPosition_;
    copy->localEuler_ = source.localEuler_;
    copy->localRotation_ = source.localRotation_;
    copy->localScale_ = source.localScale_;
    copy->activeSelf_ = source.activeSelf_;
    map.add(source, *copy);
    for (const auto& component : source.components_) {
        std::unique_ptr<Component> cloned = component->clone();
        // A component without a copy gets no map entry and no place in copies, so the rest of the
        // tree is still built.
        if (!cloned) {
            log::warning("Scene::instantiate :: a component of " + source.name_ +
                         " cannot be copied");
            continue;
        }
        cloned->object_ = copy.get();
        map.add(*component, *cloned);
        copies.push_back(cloned.get());
        copy->appendComponent(std::move(cloned));
    }
    for (const auto& child : source.children_) {
        copy->adopt(copyTree(*child, map, copies), copy->children_.size());
    }
    return copy;
}

GameObject& Scene::instantiate(const GameObject& source, GameObject* parent) {
    if (parent != nullptr && parent->scene_ != this) {
        log::error("Scene::instantiate :: parent is not in this scene: " + parent->name());
        parent = nullptr;
    }
    CloneMap map;
    std::vector<Component*> copies;
    std::unique_ptr<GameObject> tree = copyTree(source, map, copies);
    GameObject& root = *tree;
    // Has to precede the hooks: refreshLive reads activeInHierarchy_ to decide whether onEnable
    // runs.
    setActivityFlags(root, parent == nullptr || parent->activeInHierarchy_);
    if (parent != nullptr) {
        parent->adopt(std::move(tree), parent->children_.size());
    } else {
        roots_.push_back(std::move(tree));
    }

    // Start order inside one copy: children first.
    std::unordered_map<const Component*, std::size_t> rank;
    {
        std::vector<Ref<GameObject>> post;
        collectPostOrder(root, post);
        for (const auto& object : post) {
            for (const auto& c : object->components_) {
                // The rank is the number of components seen so far, in post-order. If the root has
                // component a and its child has component b, b gets 0 and a gets 1.
                rank.emplace(c.get(), rank.size());
            }
        }
    }
    std::vector<Ref<Component>> refs;
    for (Component* c : copies) {
        registerComponent(*c);
        refs.emplace_back(c);
    }
    // A second pass, because a component may refer to one further down the tree, whose copy has to
    // be in the map first. No hook has run yet, so onCreate already sees the remapped references.
    for (Component* c : copies) {
        c->remapReferences(map);
    }
    // Starts queued before this call lie below the mark and keep their places in the sort.
    const std::size_t mark = pendingStart_.size();
    for (const auto& c : refs) {
        if (c) {
            guarded("onCreate", [&] { c->onCreate(); });
        }
    }
    // Comes after the whole onCreate pass, so onEnable can count on its siblings having been
    // through onCreate, unless a hook enabled them earlier or destroyed them.
    for (const auto& c : refs) {
        if (c) {
            refreshLive(*c);
        }
    }
    // Components that hooks added meanwhile have no rank and get rank.size(), so they go last, and
    // the stable sort keeps their order. With b at 0 and a at 1, a queue of a, x, b becomes b, a,
    // x.
    auto order = [&](const Ref<Component>& c) {
        const auto it = rank.find(c.get());
        return it == rank.end() ? rank.size() : it->second;
    };
    std::stable_sort(pendingStart_.begin() + static_cast<std::ptrdiff_t>(mark), pendingStart_.end(),
                     [&](const auto& a, const auto& b) { return order(a) < order(b); });
    return root;
}

// components_ and emptyHooks_ grow together and share the index. The 0 means that no hook is known
// to be empty, so forEachLive calls them all at first.
void Scene::registerComponent(Component& component) {
    component.slot_ = components_.size();
    components_.push_back(&component);
    emptyHooks_.push_back(0);
}

void Scene::hookIsEmpty(const Component& component, std::uint8_t hook) {
    // The slot counts only if it still points back at this component; otherwise the bit would land
    // on another one. Bits add up: 1 and then 4 give 5, which skips fixed and late updates.
    if (component.slot_ < components_.size() && components_[component.slot_] == &component) {
        emptyHooks_[component.slot_] |= hook;
    }
}

// Leaves a hole instead of erasing, so the other slots stay valid for a loop in progress. A
// repeated call no longer finds the component in its slot and doesn't count the hole twice.
void Scene::unregisterComponent(Component& component) {
    if (component.slot_ < components_.size() && components_[component.slot_] == &component) {
        components_[component.slot_] = nullptr;
        ++holes_;
    }
}

void Scene::created(Component& component) {
    Ref<Component> ref(component);
    guarded("onCreate", [&] { component.onCreate(); });
    if (ref) {
        refreshLive(component);
    }
}

void Scene::refreshLive(Component& component) {
    const bool want =
        component.enabled_ && !component.retired_ && component.object_->activeInHierarchy_;
    // Without a change no hook runs, so onEnable and onDisable alternate. live_ is set before the
    // hook, so a nested call from inside it sees the new state.
    if (want == component.live_) {
        return;
    }
    component.live_ = want;
    if (!want) {
        guarded("onDisable", [&] { component.onDisable(); });
        return;
    }
    Ref<Component> ref(component);
    guarded("onEnable", [&] { component.onEnable(); });
    // onEnable may have destroyed the component or queued its start already. startQueued_ keeps it
    // from standing in the queue twice, and started_ from starting again after a later enable.
    if (ref && !component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStart_.push_back(ref);
    }
}

// Expects activeInHierarchy_ to be up to date for the listed objects. Routines are stopped before
// onDisable runs when an object goes inactive; merely disabling a component doesn't stop them
// here.
void Scene::activityChanged(const std::vector<Ref<GameObject>>& changed) {
    for (const auto& object : changed) {
        if (!object) {
            continue;
        }
        std::vector<Ref<Component>> components;
        collectComponents(*object, components);
        for (const auto& c : components) {
            if (!c) {
                continue;
            }
            if (!object->activeInHierarchy_) {
                c->stopAllRoutines();
            }
            if (c) {
                refreshLive(*c);
            }
        }
    }
}

void Scene::runStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Ref<Component>> batch;
        // Swapping leaves pendingStart_ empty for starts that the onStart hooks queue; the outer
        // loop runs those within the same call.
        batch.swap(pendingStart_);
        for (const auto& ref : batch) {
            Component* c = ref.get();
            if (c == nullptr) {
                continue;
            }
            // Cleared even if the component isn't live now, or refreshLive could not queue it
            // again later.
            c->startQueued_ = false;
            if (c->started_ || !c->live_) {
                continue;  // queued again when it goes live
            }
            c->started_ = true;
            guarded("onStart", [&] { c->onStart(); });
        }
    }
}

template <class Hook>
void Scene::forEachLive(std::uint8_t which, Hook hook) {
    ++iterating_;
    // The count is taken once, so components registered by a hook wait for the next round.
    // Indexing is needed because such a registration may reallocate the vector.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if ((emptyHooks_[i] & which) != 0) {
            continue;
        }
        Component* c = components_[i];
        if (c != nullptr && c->started_ && c->live_) {
            guarded("update", [&] { hook(*c); });
        }
    }
    --iterating_;
}

GameObject* Scene::find(std::string_view name, bool includeInactive) const {
    for (const auto& root : roots_) {
        if (GameObject* found = findIn(*root, name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

void Scene::frame() {
    clock_.beginFrame();
    // Reset before any hook runs, so that requests made during this frame last until the next one
    // begins.
    wake_ = std::numeric_limits<double>::infinity();
    ++frame_;
    scheduler_.beginFrame(frame_);
    runStarts();
    fixedAccumulator_ += clock_.deltaTime();
    const double step = clock_.fixedDeltaTime();
    // With a step of 0.02 and 0.05 of new time, two rounds run and 0.01 stays for the next frame.
    // The step must be above zero, or the loop would not end.
    while (fixedAccumulator_ + kTimeEpsilon >= step) {
        fixedAccumulator_ -= step;
        forEachLive(kFixedUpdate, [](Component& c) { c.onFixedUpdate(); });
    }
    runStarts();
    forEachLive(kUpdate, [](Component& c) { c.onUpdate(); });
    ++iterating_;
    scheduler_.resumeFrame();
    --iterating_;
    forEachLive(kLateUpdate, [](Component& c) { c.onLateUpdate(); });
    ++iterating_;
    scheduler_.resumeEndOfFrame();
    --iterating_;
    runDestructions();
    compact();
}

void Scene::wakeWithin(double seconds) {
    // The earliest request wins: 0.5, then 0.2, then 3 leaves 0.2. Negative values count as 0.
    wake_ = std::min(wake_, std::max(0.0, seconds));
}

double Scene::idleAfterFrameStart() const {
    if (!pendingStart_.empty()) {
        return 0.0;
    }
    return std::min(wake_, scheduler_.dueAfterFrameStart());
}

bool Scene::shown(const GameObject& object) const {
    if (!object.activeInHierarchy()) {
        return false;
    }
    return !shownTest_ || shownTest_(object);
}

void Scene::quit() {
    // Works on a copy, so components added by a quit hook are not called. Disabled and inactive
    // ones are included, unlike in the updates.
    std::vector<Ref<Component>> all;
    for (Component* c : components_) {
        if (c != nullptr) {
            all.emplace_back(c);
        }
    }
    for (const auto& c : all) {
        if (c) {
            guarded("onApplicationQuit", [&] { c->onApplicationQuit(); });
        }
    }
}

void Scene::destroy(GameObject& object) {
    if (object.scene_ != this) {
        log::error("Scene::destroy :: not an object of this scene: " + object.name());
        return;
    }
    // Queues an object once, and not at all when destroyTree is already working on it.
    if (object.destroyPending_ || object.dying_) {
        return;
    }
    object.destroyPending_ = true;
    pendingObjects_.emplace_back(object);
}

void Scene::destroy(Component& component) {
    if (component.scene() != this) {
        log::error("Scene::destroy :: not a component of this scene");
        return;
    }
    if (component.destroyPending_ || component.retired_) {
        return;
    }
    component.destroyPending_ = true;
    pendingComponents_.emplace_back(component);
}

void Scene::destroyImmediate(GameObject& object) {
    if (object.scene_ != this) {
        log::error("Scene::destroyImmediate :: not an object of this scene: " + object.name());
        return;
    }
    destroyTree(object);
}

void Scene::retire(Component& component) {
    if (component.retired_) {
        return;
    }
    // Set first, so a hook that destroys the component again returns early, and refreshLive can't
    // enable it any more. onDestroy runs even for a component that never went live, onDisable only
    // for a live one.
    component.retired_ = true;
    Ref<Component> ref(component);
    component.stopAllRoutines();
    if (component.live_) {
        component.live_ = false;
        guarded("onDisable", [&] { component.onDisable(); });
    }
    if (ref) {
        guarded("onDestroy", [&] { component.onDestroy(); });
    }
}

void Scene::destroyImmediate(Component& component) {
    if (component.scene() != this) {
        log::error("Scene::destroyImmediate :: not a component of this scene");
        return;
    }
    Ref<Component> ref(component);
    retire(component);
    if (!ref) {
        return;
    }
    std::unique_ptr<Component> owned = component.object_->removeComponent(component);
}

void Scene::destroyTree(GameObject& object) {
    if (object.dying_) {
        return;
    }
    std::vector<Ref<GameObject>> post;
    collectPostOrder(object, post);
    // The whole tree is marked before the first hook, so a destroy call from a hook on any of
    // these objects returns at once.
    for (const auto& o : post) {
        o->dying_ = true;
    }
    for (const auto& o : post) {
        if (!o) {
            continue;
        }
        std::vector<Ref<Component>> components;
        collectComponents(*o, components);
        for (const auto& c : components) {
            if (c) {
                retire(*c);
            }
        }
    }
    Ref<GameObject> ref(object);
    if (ref) {
        std::unique_ptr<GameObject> owned = object.detach();
    }
}

void Scene::runDestructions() {
    while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
        std::vector<Ref<Component>> components;
        // The swap lets hooks queue more while this batch runs. If a parent and its child are both
        // pending and the parent goes first, the child's Ref is empty by its turn and is skipped.
        components.swap(pendingComponents_);
        for (const auto& c : components) {
            if (c) {
                destroyImmediate(*c);
            }
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(pendingObjects_);
        for (const auto& o : objects) {
            if (o) {
                destroyTree(*o);
            }
        }
    }
}

void Scene::compact() {
    if (iterating_ != 0 || holes_ == 0) {
        return;
    }
    // Moves entries down in order, so the update order stays the same: slots A, hole, B become A,
    // B, and B's slot_ changes from 2 to 1. The hook bits must move along with their component.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i] != nullptr) {
            components_[kept] = components_[i];
            emptyHooks_[kept] = emptyHooks_[i];
            components_[kept]->slot_ = kept;
            ++kept;
        }
    }
    components_.resize(kept);
    emptyHooks_.resize(kept);
    holes_ = 0;
}

}  // namespace quorva::engine
