/*
 * Keeps the object tree of a scene or template: ownership, activity, placement and attached
 * components. A parent owns its children, a scene owns its roots, and an object without a scene
 * belongs to a template. Placement setters change local values and mark the subtree dirty; world
 * values are worked out on demand from the parent's. Activity is pushed down at once instead, and
 * the scene is told afterwards. Process-wide counters rise with changes, so callers can compare
 * versions.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::engine {
namespace {

// A zero divisor gives 0 instead of infinity: (6, 4, 2) by (2, 0, 1) is (3, 0, 2).
float divided(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 divided(Vector3 v, Vector3 by) {
    return {divided(v.x, by.x), divided(v.y, by.y), divided(v.z, by.z)};
}

std::uint64_t gWorldComputations = 0;
std::uint64_t gWorldVersions = 0;
std::uint64_t gStructure = 0;
std::uint64_t gPlacement = 0;
std::uint64_t gActivity = 0;

// A unit quaternion without an x, y or z part changes no vector, so the multiplication can be
// skipped.
bool turnedBy(const Quaternion& q) {
    return q.x != 0.0f || q.y != 0.0f || q.z != 0.0f;
}

}  // namespace

GameObject::GameObject(Key, Scene* scene, std::string name)
    : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // The components die out of components_, so a look-up made while they or the children die
    // finds none of them instead of a destroyed one kept in lookups_.
    lookups_.clear();
    std::vector<std::unique_ptr<Component>> dying = std::move(components_);
    // Components die before the children, and ~Component() still reaches the scene through this
    // object.
    dying.clear();
    children_.clear();
}

std::unique_ptr<GameObject> GameObject::makeTemplate(std::string name) {
    return std::make_unique<GameObject>(Key{}, nullptr, std::move(name));
}

GameObject& GameObject::createChild(std::string name) {
    if (scene_ != nullptr) {
        return scene_->createObject(std::move(name), this);
    }
    auto created = std::make_unique<GameObject>(Key{}, nullptr, std::move(name));
    GameObject& child = *created;
    adopt(std::move(created), children_.size());
    child.activeInHierarchy_ = activeInHierarchy_;
    return child;
}

// Needs a parent or a scene, and a template root has neither.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
    return parent_ != nullptr ? parent_->children_ : scene_->roots();
}

// The result is the sole owner, so dropping it destroys the object. World values and activity are
// left for the caller to refresh.
std::unique_ptr<GameObject> GameObject::detach() {
    auto& list = siblings();
    const auto it =
        std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    restructured();
    return owned;
}

void GameObject::adopt(std::unique_ptr<GameObject> child, std::size_t index) {
    child->parent_ = this;
    child->moved();
    restructured();
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPlacement) {
    if (parent == parent_) {
        return;
    }
    // A parent inside this object's own subtree would make a cycle that owns itself.
    if (parent != nullptr &&
        (parent->scene_ != scene_ || parent == this || parent->isDescendantOf(*this))) {
        log::error("GameObject::setParent :: refused for " + name_ + " under " + parent->name_);
        return;
    }
    if (parent_ == nullptr && scene_ == nullptr) {
        log::error("GameObject::setParent :: a template root cannot be moved: " + name_);
        return;
    }
    if (parent == nullptr && scene_ == nullptr) {
        log::error("GameObject::setParent :: a template object cannot become a root: " + name_);
        return;
    }
    // Read before detach(), as these values come from the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    std::unique_ptr<GameObject> owned = detach();
    if (parent != nullptr) {
        parent->adopt(std::move(owned), parent->children_.size());
    } else {
        scene_->roots().push_back(std::move(owned));
    }
    // A new root has not been marked dirty yet; after adopt() this returns at once.
    moved();
    if (keepWorldPlacement) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // World scale 6 under a parent of scale 2 gives local 3.
        setLocalScale(parent_ != nullptr ? divided(worldScale, parent_->lossyScale()) : worldScale);
    }
    // Last, so whatever the scene does in reply sees the final parent and placement.
    applyActivity();
}

std::size_t GameObject::siblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void GameObject::setSiblingIndex(std::size_t index) {
    if (parent_ == nullptr && scene_ == nullptr) {
        return;
    }
    auto& list = siblings();
    const std::size_t from = siblingIndex();
    const std::size_t to = std::min(index, list.size() - 1);
    if (from != to) {
        restructured();
    }
    // Moving shifts only the objects between: in A B C D, A to 2 gives B C A D, and D to 1 gives A
    // D B C.
    if (from < to) {
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    list.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (to < from) {
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(to),
                    list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

void GameObject::setAsLastSibling() {
    if (parent_ == nullptr && scene_ == nullptr) {
        return;
    }
    setSiblingIndex(siblings().size() - 1);
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) {
            return c.get();
        }
    }
    return nullptr;
}

// Depth first, this object included: a match deep under the first child comes before a direct
// second child.
GameObject* GameObject::findDescendant(std::string_view name) {
    if (name_ == name) {
        return this;
    }
    for (const auto& c : children_) {
        if (GameObject* found = c->findDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // Counts the change even when an inactive parent means nothing in the hierarchy changes.
    ++gActivity;
    applyActivity();
}

void GameObject::applyActivity() {
    std::vector<Ref<GameObject>> changed;
    collectActivity(parent_ == nullptr || parent_->activeInHierarchy_, changed);
    // The whole subtree has its new flags before the scene hears of it.
    if (scene_ != nullptr && !changed.empty()) {
        scene_->activityChanged(changed);
    }
}

void GameObject::collectActivity(bool parentActive, std::vector<Ref<GameObject>>& changed) {
    const bool now = activeSelf_ && parentActive;
    // Children depend on this object's result and their own flag, so an unchanged object ends the
    // walk, such as a child already switched off under a parent being hidden.
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    changed.emplace_back(this);
    for (const auto& c : children_) {
        c->collectActivity(now, changed);
    }
}

std::uint64_t GameObject::worldComputations() {
    return gWorldComputations;
}

std::uint64_t GameObject::structureVersion() {
    return gStructure;
}

std::uint64_t GameObject::placementVersion() {
    return gPlacement;
}

std::uint64_t GameObject::activityVersion() {
    return gActivity;
}

void GameObject::restructured() {
    ++gStructure;
}

void GameObject::moved() {
    // A dirty object has only dirty descendants, because computing a child's world first brings
    // its parent's up to date. So the walk can stop here, and repeated moves cost little.
    if (worldDirty_) {
        return;
    }
    worldDirty_ = true;
    for (const auto& c : children_) {
        c->moved();
    }
}

const GameObject::World& GameObject::computeWorld() const {
    ++gWorldComputations;
    if (parent_ == nullptr) {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    } else {
        const World& up = parent_->world();
        // Scale first, then rotation, then translation: local x 3 under an unturned parent at x 10
        // with scale 2 lands at 16.
        const Vector3 offset = Vector3::scale(up.scale, localPosition_);
        world_.position = up.position + (up.turned ? up.rotation * offset : offset);
        world_.rotation = up.rotation * localRotation_;
        world_.scale = Vector3::scale(up.scale, localScale_);
    }
    world_.turned = turnedBy(world_.rotation);
    // Drawn from one shared counter, so no two computations carry the same version.
    world_.version = ++gWorldVersions;
    worldDirty_ = false;
    return world_;
}

Vector3 GameObject::rotated(Vector3 scaled) const {
    const World& w = world();
    return w.turned ? w.rotation * scaled : scaled;
}

void GameObject::setLocalPosition(Vector3 position) {
    if (position == localPosition_) {
        return;
    }
    localPosition_ = position;
    ++gPlacement;
    moved();
}

void GameObject::setLocalEulerAngles(Vector3 degrees) {
    if (degrees == localEuler_) {
        return;
    }
    localEuler_ = degrees;
    ++gPlacement;
    localRotation_ = Quaternion::fromEuler(degrees);
    moved();
}

void GameObject::setLocalScale(Vector3 scale) {
    if (scale == localScale_) {
        return;
    }
    localScale_ = scale;
    ++gPlacement;
    moved();
}

void GameObject::setPosition(Vector3 position) {
    if (parent_ == nullptr) {
        setLocalPosition(position);
        return;
    }
    // Undoes computeWorld() in reverse: world x 16 less an unturned parent's 10 is 6, divided by
    // scale 2 is local 3. An axis with parent scale 0 gives 0.
    const Vector3 offset = parent_->rotation().inverse() * (position - parent_->position());
    setLocalPosition(divided(offset, parent_->lossyScale()));
}

void GameObject::setRotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    setLocalRotation(parent_ == nullptr ? rotation : parent_->rotation().inverse() * rotation);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.object_ = this;
    appendComponent(std::move(component));
    // Runs once the component is in the list, so anything the scene triggers can find it; on a
    // template neither call is made.
    if (scene_ != nullptr) {
        scene_->registerComponent(added);
        scene_->created(added);
    }
}

void GameObject::appendComponent(std::unique_ptr<Component> component) {
    components_.push_back(std::move(component));
    lookups_.clear();
    restructured();
}

std::unique_ptr<Component> GameObject::removeComponent(const Component& component) {
    const auto it = std::find_if(components_.begin(), components_.end(),
                                 [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) {
        return nullptr;
    }
    // The caller takes ownership. object_ stays set and ~Component() reads it, so the component
    // must die before this object.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    lookups_.clear();
    restructured();
    return owned;
}

}  // namespace quorva::engine
